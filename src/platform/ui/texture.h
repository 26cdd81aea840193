// A picture decoded from a file.
#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QImage;

namespace velomar {

class Texture {
 public:
  // PNG or JPEG; nothing when the file does not decode.
  static std::optional<Texture> Load(const QString& path);

  QSize Size() const;
  const QImage& image() const { return *image_; }

 private:
  std::shared_ptr<const QImage> image_;
};

// Whether a built-in sprite such as "Character/crown" exists. Only known names are looked at.
bool HasSprite(const QString& name);

}  // namespace velomar

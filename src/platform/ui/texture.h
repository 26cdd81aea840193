// A picture decoded from a file.
#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <optional>

#include "platform/scene/routine.h"

class QImage;

namespace velomar {

class Texture {
 public:
  // PNG or JPEG; nothing when the file does not decode.
  static std::optional<Texture> Load(const QString& path);
  // The same on a worker thread, as a big picture would hold up the frame: the routine ends with
  // `texture` set, at once for a picture that is decoded already.
  static Routine Decode(QString path, std::optional<Texture>& texture);
  // Whether pictures are being decoded, for those who wait until the app has settled.
  static bool IsAnyDecoding();

  QSize Size() const;
  const QImage& image() const { return *image_; }

 private:
  std::shared_ptr<const QImage> image_;
};

// Whether a built-in sprite such as "Character/crown" exists. Only known names are looked at.
bool HasSprite(const QString& name);
// Lists the built-in sprites now, rather than when the first picture is made.
void ListSprites();

}  // namespace velomar

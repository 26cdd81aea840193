#include "platform/ui/sprites.h"

#include <QCache>
#include <QCoreApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QSvgRenderer>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <map>
#include <span>

#include "platform/scene/run_wide.h"

namespace velomar {
namespace {

constexpr qsizetype kCacheBytes = qsizetype{16} * 1024 * 1024;
// Room for the two backdrops that a learner comes back to most, the lobby's and the map's road,
// which took a fifth of each return to the map to draw; a larger picture would crowd out the small
// ones that every scene shares, such as icons and buttons.
constexpr qsizetype kLargestCached = qsizetype{7} * 1024 * 1024;

QString FileOf(const QString& name) { return ":/sprites/" + name + ".svg"; }

struct Library {
  Library() {
    QDirIterator walk(":/sprites", QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) files.insert(walk.next());
  }

  QSet<QString> files;
  QCache<QString, QImage> drawn{kCacheBytes};
  // Sprites that the painters are drawing now, or have drawn for a frame that has not come yet.
  std::map<QString, std::shared_future<QImage>> drawing;
  std::map<QString, std::weak_ptr<const QImage>> decoded;
};
constinit RunWide<Library> kLibrary;

void Multiply(QImage& image, const QColor& tint) {
  const auto scaled = [&](int value, int factor) {
    return value * factor * tint.alpha() / (255 * 255);
  };
  const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb));
  for (QRgb& pixel : pixels) {
    pixel = qRgba(scaled(qRed(pixel), tint.red()), scaled(qGreen(pixel), tint.green()),
                  scaled(qBlue(pixel), tint.blue()), scaled(qAlpha(pixel), 255));
  }
}

QImage Canvas(const Sprites::Look& look) {
  return QImage(look.size, QImage::Format_ARGB32_Premultiplied);
}

// Paints into `image`, a canvas of the look's size.
template <typename Paint>
QImage Compose(QImage image, QSizeF source_size, const Sprites::Look& look, const Paint& paint) {
  image.fill(Qt::transparent);
  const QRectF frame = image.rect();
  QRectF target({}, source_size.scaled(frame.size(), look.fit));
  target.moveCenter(frame.center());

  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  paint(painter, target);
  if (look.radius > 0) {
    QPainterPath corners;
    corners.addRect(frame);
    corners.addRoundedRect(frame, look.radius, look.radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
  }
  painter.end();
  if (look.tint != Qt::white) Multiply(image, look.tint);
  return image;
}

// A picture that several pages show is decoded once, for as long as one of them shows it. A file
// written anew since is decoded anew.
QString DecodedKey(const QString& path) {
  const QFileInfo file(path);
  return QString::number(file.lastModified().toMSecsSinceEpoch()) + ' ' +
         QString::number(file.size()) + ' ' + file.absoluteFilePath();
}

std::shared_ptr<const QImage> Decoded(const QString& key) {
  auto& decoded = kLibrary->decoded;
  std::erase_if(decoded, [](const auto& entry) { return entry.second.expired(); });
  const auto found = decoded.find(key);
  return found != decoded.end() ? found->second.lock() : nullptr;
}

// Reads the picture into `image`, whose pixels are used as they are when it has the picture's size
// and format already. Safe on any thread.
bool Read(const QString& path, QImage& image) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  if (reader.format() != "png" && reader.format() != "jpeg") return false;
  return reader.read(&image);
}

std::shared_ptr<const QImage> Read(const QString& path) {
  auto image = std::make_shared<QImage>();
  return Read(path, *image) ? image : nullptr;
}

// Pictures that the decoder is decoding now, in any run of the process.
std::atomic<int> decodings_under_way = 0;

// One thread: each thread that decodes keeps a heap of its own, and one keeps up with the pages.
QThreadPool& Decoder() {
  static QThreadPool pool;
  pool.setMaxThreadCount(1);
  return pool;
}

struct Decoding {
  std::atomic<bool> done = false;
  bool decoded = false;
  QImage image;
};

// The threads that draw the sprites of a frame side by side, while the frame is made ready. Each
// keeps a heap of its own for its work, so they are few.
constexpr int kPainters = 3;
QThreadPool& Painters() {
  static QThreadPool pool;
  pool.setMaxThreadCount(kPainters);
  return pool;
}

QString KeyOf(const QString& name, const Sprites::Look& look) {
  return QString::asprintf("%d %d %d %x %f ", look.size.width(), look.size.height(), look.fit,
                           look.tint.rgba(), look.radius) +
         name;
}

// Safe on any thread. The canvas is allocated by the caller, so that painters on other threads do
// not grow heaps of their own with the pixels.
QImage Rendered(const QString& name, const Sprites::Look& look, QImage canvas) {
  QSvgRenderer svg(FileOf(name));
  return Compose(std::move(canvas), svg.viewBoxF().size(), look,
                 [&](QPainter& painter, const QRectF& target) { svg.render(&painter, target); });
}

void Keep(const QString& key, const QImage& image) {
  if (image.sizeInBytes() <= kLargestCached)
    kLibrary->drawn.insert(key, new QImage(image), image.sizeInBytes());
}

}  // namespace

std::optional<Texture> Texture::Load(const QString& path) {
  const QString key = DecodedKey(path);
  Texture texture;
  texture.image_ = Decoded(key);
  if (texture.image_ == nullptr) texture.image_ = Read(path);
  if (texture.image_ == nullptr) return std::nullopt;
  kLibrary->decoded[key] = texture.image_;
  return texture;
}

Routine Texture::Decode(QString path, std::optional<Texture>& texture) {
  const QString key = DecodedKey(path);
  std::shared_ptr<const QImage> image = Decoded(key);
  if (image == nullptr) {
    const auto decoding = std::make_shared<Decoding>();
    // The pixels are allocated here rather than by the decoder, whose own heap the C library would
    // keep growing with every picture.
    if (QImageReader header(path); header.canRead())
      decoding->image = QImage(header.size(), header.imageFormat());
    ++decodings_under_way;
    Decoder().start([decoding, path] {
      decoding->decoded = Read(path, decoding->image);
      decoding->done = true;
      --decodings_under_way;
      // Wakes a frame loop that waits for the app to settle.
      if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] {}, Qt::QueuedConnection);
    });
    const auto decoded = [decoding] { return decoding->done.load(); };
    co_await Until(decoded);
    if (!decoding->decoded) co_return;
    image = std::make_shared<const QImage>(std::move(decoding->image));
    kLibrary->decoded[key] = image;
  }
  texture.emplace();
  texture->image_ = std::move(image);
}

bool Texture::IsAnyDecoding() { return decodings_under_way > 0; }

QSize Texture::Size() const { return image_->size(); }

bool HasSprite(const QString& name) { return kLibrary->files.contains(FileOf(name)); }

void ListSprites() { (void)*kLibrary; }

void Sprites::Prepare(const std::vector<std::pair<QString, Look>>& sprites) {
  auto& drawing = kLibrary->drawing;
  // What was drawn for a picture that hid before its frame goes where a later frame finds it.
  std::erase_if(drawing, [](const auto& entry) {
    if (entry.second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Keep(entry.first, entry.second.get());
    return true;
  });
  for (const auto& [name, look] : sprites) {
    const QString key = KeyOf(name, look);
    if (kLibrary->drawn.contains(key) || drawing.contains(key)) continue;
    auto promise = std::make_shared<std::promise<QImage>>();
    drawing.emplace(key, promise->get_future().share());
    Painters().start([promise, name, look, canvas = Canvas(look)]() mutable {
      promise->set_value(Rendered(name, look, std::move(canvas)));
    });
  }
}

QImage Sprites::Draw(const QString& name, const Look& look) {
  const QString key = KeyOf(name, look);
  if (const QImage* cached = kLibrary->drawn.object(key)) return *cached;
  QImage image;
  if (const auto prepared = kLibrary->drawing.find(key); prepared != kLibrary->drawing.end()) {
    image = prepared->second.get();
    kLibrary->drawing.erase(prepared);
  } else {
    image = Rendered(name, look, Canvas(look));
  }
  Keep(key, image);
  return image;
}

QImage Sprites::Draw(const Texture& texture, const Look& look) {
  return Compose(Canvas(look), texture.Size(), look, [&](QPainter& painter, const QRectF& target) {
    // The painter's own filter drops pixels when it shrinks a picture.
    painter.drawImage(target, texture.image().scaled(target.size().toSize(), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation));
  });
}

}  // namespace velomar

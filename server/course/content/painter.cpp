/*
 * Draws square pictures and returns them as the bytes of a PNG file. PaintEmoji draws a colour
 * glyph on a small canvas and enlarges the finished image, while PaintTile draws text as an
 * outline that can be measured, shrunk and centred before it is filled. Both share Painted for the
 * canvas, Font for the typeface and Png for the encoding.
 */
#include "server/course/content/painter.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <stdexcept>

#include "server/course/hangul.h"

namespace velomar::server {
namespace {

constexpr int kSide = 512;

// The font holds its emoji as bitmaps of one size, which are drawn whole and then enlarged.
constexpr int kEmojiFontPixels = 109;
constexpr int kEmojiBitmapSide = 152;

constexpr int kTextFontPixels = 420;
// Leaves at least 26 pixels free on the left and right of a 512 pixel tile.
constexpr qreal kWidestText = 460;

QColor InkOf(char32_t character) {
  constexpr QColor kConsonantBlue(8, 88, 202);
  constexpr QColor kVowelOrange(196, 82, 0);
  constexpr QColor kTextNavy(22, 35, 60);
  if (IsOneOf(character, kInitials)) return kConsonantBlue;
  return IsOneOf(character, kVowels) ? kVowelOrange : kTextNavy;
}

QFont Font(const QString& family, int pixels) {
  // Qt would quietly draw with a substitute for a missing family, so the check has to be explicit.
  if (!QFontDatabase::hasFamily(family)) {
    throw std::runtime_error("the font " + family.toStdString() + " is not installed");
  }
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

QImage Painted(int side, auto paint) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  paint(painter);
  // The painter has to let go of the image before it is handed out.
  painter.end();
  return image;
}

std::string Png(const QImage& image) {
  // Packed any tighter, a plain letter falls under the 1536 bytes from which the app keeps a file.
  constexpr int kLightCompression = 80;
  QBuffer png;
  image.save(&png, "PNG", kLightCompression);
  return png.data().toStdString();
}

}  // namespace

std::string PaintEmoji(const std::string& emoji) {
  const QImage bitmap = Painted(kEmojiBitmapSide, [&](QPainter& painter) {
    painter.setFont(Font("Noto Color Emoji", kEmojiFontPixels));
    painter.drawText(painter.window(), Qt::AlignCenter, QString::fromStdString(emoji));
  });
  return Png(bitmap.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

std::string PaintTile(const std::string& text) {
  QFont font = Font("Noto Sans CJK KR", kTextFontPixels);
  font.setWeight(QFont::Bold);
  QPainterPath shape;
  // Under the default odd-even rule, strokes that overlap within a glyph would leave holes.
  shape.setFillRule(Qt::WindingFill);
  shape.addText(0, 0, font, QString::fromStdString(text));
  const QRectF bounds = shape.boundingRect();
  // Only ever shrinks: an outline 920 wide gets 0.5, one 300 wide stays at 1.
  const qreal scale = std::min<qreal>(1, kWidestText / bounds.width());

  return Png(Painted(kSide, [&](QPainter& painter) {
    // The steps act on the shape in reverse order: its centre moves to the origin, it is scaled
    // there, then it moves to the middle of the tile.
    painter.translate(painter.window().center());
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    // The first character colours the whole tile, so the text must not be empty.
    painter.fillPath(shape, InkOf(FromUtf8(text).front()));
  }));
}

}  // namespace velomar::server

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
constexpr QRectF kCard(16, 16, kSide - 32, kSide - 32);
constexpr qreal kCornerRadius = 96;

// The font holds its emoji as bitmaps of this size. They stay crisp up to about three times that.
constexpr int kEmojiFontPixels = 109;
constexpr int kEmojiBitmapSide = 144;
constexpr int kEmojiSide = 384;

constexpr int kLetterFontPixels = 360;
constexpr qreal kWidestText = 380;

struct Colours {
  QColor ground;
  QColor ink;
};

constexpr QColor kPaleBlue(229, 240, 255);
constexpr Colours kConsonantColours = {kPaleBlue, QColor(8, 88, 202)};
constexpr Colours kVowelColours = {QColor(255, 240, 222), QColor(196, 82, 0)};
constexpr Colours kSyllableColours = {kPaleBlue, QColor(22, 35, 60)};

Colours ColoursOf(char32_t character) {
  if (IsOneOf(character, kInitials)) return kConsonantColours;
  return IsOneOf(character, kVowels) ? kVowelColours : kSyllableColours;
}

QFont Font(const QString& family, int pixels) {
  if (!QFontDatabase::hasFamily(family)) {
    throw std::runtime_error("the font " + family.toStdString() + " is not installed");
  }
  QFont font(family);
  font.setPixelSize(pixels);
  return font;
}

QImage Painted(int side, auto paint) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  paint(painter);
  painter.end();
  return image;
}

// A PNG of a rounded card with what `paint` puts on it.
std::string Card(const QColor& ground, auto paint) {
  const QImage image = Painted(kSide, [&](QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(kCard, kCornerRadius, kCornerRadius);
    paint(painter);
  });
  QBuffer png;
  image.save(&png, "PNG");
  return png.data().toStdString();
}

}  // namespace

std::string PaintEmoji(const std::string& emoji) {
  const QImage bitmap = Painted(kEmojiBitmapSide, [&](QPainter& painter) {
    painter.setFont(Font("Noto Color Emoji", kEmojiFontPixels));
    painter.drawText(painter.window(), Qt::AlignCenter, QString::fromStdString(emoji));
  });
  return Card(kPaleBlue, [&](QPainter& painter) {
    constexpr int kMargin = (kSide - kEmojiSide) / 2;
    painter.drawImage(QRect(kMargin, kMargin, kEmojiSide, kEmojiSide), bitmap);
  });
}

std::string PaintTile(const std::string& hangul) {
  QFont font = Font("Noto Sans CJK KR", kLetterFontPixels);
  font.setWeight(QFont::Bold);
  QPainterPath text;
  text.addText(0, 0, font, QString::fromStdString(hangul));
  const QRectF ink = text.boundingRect();
  const qreal scale = std::min<qreal>(1, kWidestText / ink.width());
  const Colours colours = ColoursOf(FromUtf8(hangul).front());

  return Card(colours.ground, [&](QPainter& painter) {
    painter.translate(kCard.center());
    painter.scale(scale, scale);
    painter.translate(-ink.center());
    text.setFillRule(Qt::WindingFill);
    painter.fillPath(text, colours.ink);
  });
}

}  // namespace velomar::server

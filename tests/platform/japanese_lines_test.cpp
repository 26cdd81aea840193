// Every Japanese text that the app and its course show, wrapped as a label wraps it at the widths
// and sizes that the views give their labels: no line ends inside one of the words that wrapped
// badly before, none starts with a closing mark or a small kana, none ends with an opening mark.
#include <gmock/gmock.h>

#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTextLayout>
#include <QXmlStreamReader>

#include "platform/scene/probe.h"
#include "platform/ui/line_breaks.h"
#include "platform/ui/text_node.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

QStringList AppTexts() {
  QFile file(":/Language/JPNXmlFile.xml");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QStringList texts;
  QXmlStreamReader xml(&file);
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (xml.isStartElement() && xml.name() == u"data") texts << xml.readElementText();
  }
  return texts;
}

// The Japanese of each line of the course: a line of its own, or one of the fields that a bar
// parts.
QStringList CourseTexts() {
  static const QRegularExpression kana_or_kanji("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]");
  QStringList texts;
  QDirIterator files(COURSE_DIR, {"*.course"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
      const QString field = line.trimmed();
      if (field.startsWith("ja ")) {
        texts << field.sliced(3);
        continue;
      }
      for (const QString& part : field.split(" | ")) {
        if (!part.contains("://") && part.contains(kana_or_kanji)) texts << part;
      }
    }
  }
  return texts;
}

// Each pair was seen parted at the end of a line, the first ten before lines ended between phrases.
constexpr std::array<const char16_t*, 2> kWholeWords[] = {
    {u"聞", u"いて"},   {u"終", u"わったら"}, {u"お手", u"本"},         {u"赤", u"くなります"},
    {u"今", u"週"},     {u"スタッ", u"フ"},   {u"決めましょ", u"う。"}, {u"学び", u"ます"},
    {u"ゆっく", u"り"}, {u"もう一", u"度。"}, {u"4〜", u"10"},          {u"まだで", u"き"},
    {u"はで", u"き"},   {u"のひと", u"こと"}, {u"バナー", u"広告"},     {u"「〜", u"人」"}};
constexpr std::u16string_view kNoLineStart =
    u"、。，．・：；？！）」』】〕〉》］｝ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々";
constexpr std::u16string_view kNoLineEnd = u"（「『【〔〈《［｛";

// Widths of the labels of tip bubbles, cards, popups and rows on a phone and a tablet, and the
// sizes of their texts.
constexpr int kWidths[] = {360, 420, 540, 660, 780, 900, 984, 1344};
constexpr int kFontSizes[] = {32, 40, 44, 56};

class JapaneseLines : public Sandbox {
 protected:
  // Where the lines that the label's view shows start, in the label's own text.
  std::vector<qsizetype> LineStarts(const QString& text) {
    label_.SetText(text);
    const auto* body = label_.findChild<QQuickItem*>();
    const QString laid = body->property("text").toString();
    QTextLayout layout(QString(laid).replace('\n', QChar::LineSeparator),
                       body->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    std::vector<qsizetype> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(label_.width());
      starts.push_back(line.textStart());
    }
    layout.endLayout();
    EXPECT_EQ(qsizetype(starts.size()), body->property("lineCount").toInt()) << text.toStdString();
    // From the laid out text back to the label's: what the view was given besides is skipped.
    std::vector<qsizetype> own(laid.size() + 1, text.size());
    for (qsizetype at = 0, from = 0; at < laid.size(); ++at) {
      own[at] = from;
      if (from < text.size() && laid[at] == text[from]) ++from;
    }
    std::vector<qsizetype> soft;
    for (const qsizetype start : starts) {
      const qsizetype at = own[start];
      if (at > 0 && at < text.size() && text[at - 1] != '\n') soft.push_back(at);
    }
    return soft;
  }

  static QStringList Faults(const QString& text, const std::vector<qsizetype>& starts) {
    QStringList faults;
    for (const qsizetype at : starts) {
      const QStringView before = QStringView(text).first(at), after = QStringView(text).sliced(at);
      for (const auto& [end, start] : kWholeWords) {
        if (before.endsWith(QStringView(end)) && after.startsWith(QStringView(start)))
          faults << "parts " + QString::fromUtf16(end) + "/" + QString::fromUtf16(start);
      }
      if (kNoLineStart.find(after.front().unicode()) != kNoLineStart.npos)
        faults << "starts a line with " + after.first(1).toString();
      if (kNoLineEnd.find(before.back().unicode()) != kNoLineEnd.npos)
        faults << "ends a line with " + before.last(1).toString();
    }
    return faults;
  }

  Element& view_ = Add("TestControls");
  TextNode& label_ = static_cast<TextNode&>(view_["Growing"].node());
};

TEST_F(JapaneseLines, EndBetweenPhrasesAtEveryWidth) {
  const QStringList texts = AppTexts() + CourseTexts();
  ASSERT_GT(texts.size(), 1000);
  QStringList faults;
  for (const int size : kFontSizes) {
    label_.setProperty("fontSize", size);
    for (const int width : kWidths) {
      view_["Growing"].SetWidth(width);
      for (const QString& text : texts) {
        const auto starts = LineStarts(text);
        for (const QString& fault : Faults(text, starts)) {
          faults << QString("%1 at %2 in %3: %4").arg(text).arg(size).arg(width).arg(fault);
        }
      }
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty())
      << faults.size() << " faults, the first: " << faults.mid(0, 20).join('\n').toStdString();
}

// A button's word that is a little too long for one line is shown smaller, not parted, and so is
// a sentence that takes more lines than its box holds; each is fitted before it is first drawn, and
// the text that is read back is the label's own.
TEST_F(JapaneseLines, AFittedTextIsShownSmallerFromItsFirstFrame) {
  auto& node = static_cast<TextNode&>(view_["Fitting"].node());
  const auto* body = node.findChild<QQuickItem*>();
  struct Case {
    QSizeF box;
    bool bold;
    QString text;
    int lines;
  };
  for (const auto& [box, bold, text, lines] :
       std::vector<Case>{{{260, 120}, true, u"毎日ひとこと"_qs, 1},
                         {{600, 150},
                          false,
                          u"赤い文字は伝わらなかった文字です。自分の声を聞いて、もう一度。"_qs,
                          2}}) {
    view_["Fitting"].SetSize(box);
    node.setProperty("bold", bold);
    node.SetText(text);
    const int fitted = node.font().pixelSize();
    EXPECT_LT(fitted, 44) << text.toStdString();
    EXPECT_EQ(body->property("font").value<QFont>().pixelSize(), fitted) << text.toStdString();
    EXPECT_EQ(body->property("lineCount").toInt(), lines) << text.toStdString();
    EXPECT_LE(body->property("contentHeight").toDouble(), box.height()) << text.toStdString();
    Frames(2);
    EXPECT_EQ(node.font().pixelSize(), fitted) << text.toStdString();
    EXPECT_FALSE(Probe::Overflows(view_["Fitting"])) << text.toStdString();
    EXPECT_EQ(view_["Fitting"].Text(), text);
    EXPECT_EQ(node.shown(), text);
  }
}

}  // namespace
}  // namespace velomar

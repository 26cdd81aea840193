// Everything that the sources name exists, and every view can be built.
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include "core/text/language_text.h"
#include "core/text/view_texts.h"
#include "platform/scene/node.h"
#include "platform/storage/files.h"
#include "platform/ui/texture.h"
#include "tests/support/journey.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

QStringList FilesBelow(const QString& folder, const QStringList& patterns) {
  QStringList files;
  QDirIterator walk(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
  while (walk.hasNext()) files << walk.next();
  return files;
}

// Expects `exists` of the first group of every match in the app's sources.
void ExpectAllExist(const QString& pattern, const std::function<bool(QString)>& exists) {
  const QRegularExpression expression(pattern);
  int found = 0;
  for (const QString& file : FilesBelow(SOURCE_FOLDER, {"*.cpp", "*.h", "*.qml"})) {
    const QString code = QString(*Files::Read(file)).remove(QRegularExpression("(?m)^ *//.*"));
    for (const QRegularExpressionMatch& match : expression.globalMatch(code)) {
      ++found;
      EXPECT_TRUE(exists(match.captured(1))) << qPrintable(file + ": " + match.captured(1));
    }
  }
  EXPECT_GT(found, 0) << qPrintable(pattern);
}

bool HasText(const QString& id) { return !LanguageText::GetBuiltText(id).isEmpty(); }

using Texts = EditionJourney;

TEST_P(Texts, EveryIdInUseHasAText) {
  Launch(GetParam());
  ExpectAllExist(R"re("([EMQ]\d{3}|0\d\d)")re", HasText);
  ExpectAllExist(R"re((?:MessageCode ?\w*\{|Get(?:Display|Built)Text\()"(\w+)"[})])re", HasText);
  ExpectAllExist(R"re(\b[a-z]\w*Id: "(\w+)"(?! \+))re", HasText);
}

INSTANTIATE_TEST_SUITE_P(, Texts, testing::ValuesIn(EveryEdition()), EditionName);

using Resources = Sandbox;

// A literal that is followed by "+" is only the beginning of a name.
TEST_F(Resources, EverySpriteSoundAndTemplateInUseExists) {
  const QString kinds = QDir(":/sprites").entryList(QDir::Dirs).join('|') + "|Sound";
  ExpectAllExist("\"((?:" + kinds + R"re()/[\w/]*\w)"(?!\s*\+))re",
                 [](const QString& name) { return HasSprite(name) || LoadBuiltInClip(name); });
  ExpectAllExist(R"re(\bicon: "(\w+)"(?! \+))re",
                 [](const QString& icon) { return HasSprite("Icon/" + icon); });
  ExpectAllExist(R"re("Prefab/(?:\w+/)*(\w+)"(?!\s*\+))re", [](const QString& name) {
    return !FilesBelow(":/qml", {name + ".qml"}).isEmpty();
  });
}

// Also the parts that parked windows hold back until they are needed.
void MakeAllParts(Node& root) {
  for (bool made = true; made;) {
    made = false;
    for (Element* part : root.element()->SubtreeAsMade()) {
      if (!part->node().HasUnmadeParts()) continue;
      part->node().MakeParts();
      made = true;
    }
  }
}

// The components are not woken, since most of them need their scene and their data.
TEST_F(Resources, EveryViewIsBuiltWithoutWarnings) {
  QQmlEngine engine;
  engine.addImportPath(":/qml");
  const QStringList files = FilesBelow(":/qml/Velomar", {"*.qml"});
  ASSERT_FALSE(files.isEmpty());
  for (const QString& file : files) {
    QQmlComponent view(&engine, QUrl("qrc" + file));
    const std::unique_ptr<QObject> built(view.create());
    for (const QQmlError& error : view.errors()) {
      // A view that needs something from its parent is built as a part of that parent.
      EXPECT_TRUE(error.description().startsWith("Required property"))
          << qPrintable(error.toString());
    }
    auto* root = qobject_cast<Node*>(built.get());
    if (root == nullptr) continue;
    MakeAllParts(*root);
    for (const Element* caption : root->element()->Subtree()) {
      if (!caption->NeedsTranslation() || !caption->TextId().isEmpty()) continue;
      const Element* owner = caption;
      while (owner && !owner->Get<ui_language_control>()) owner = owner->Parent();
      if (owner == nullptr || owner->Name().isEmpty()) continue;
      const QString id = owner->Name() + '_' + caption->Name();
      EXPECT_TRUE(HasText(id)) << qPrintable(file + ": " + id);
    }
  }
}

}  // namespace
}  // namespace velomar

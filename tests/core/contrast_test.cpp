// Every text and icon on a control of the kit reads on what lies behind it, in each state that code
// puts the control in: measured on the drawn screen, not taken from the colours that a view names.
#include "platform/ui/contrast.h"

#include <gmock/gmock.h>

#include <QImage>
#include <QQuickItem>
#include <algorithm>
#include <functional>

#include "core/controller/tab_bar.h"
#include "platform/scene/stage.h"
#include "platform/ui/controls.h"
#include "platform/ui/picture.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

TEST(ContrastRatio, RunsFromOneToTwentyOneWhicheverColourComesFirst) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21);
  EXPECT_DOUBLE_EQ(ContrastRatio(QColor(120, 30, 200), QColor(120, 30, 200)), 1);
  // Mid grey is a fifth as bright as white, not half.
  EXPECT_NEAR(ContrastRatio(QColor(128, 128, 128), Qt::white), 3.95, 0.01);
}

TEST(ContrastRatio, AReadableInkIsTheFirstThatReadsOrElseTheOneThatStandsOutMost) {
  const QVariantList inks = {QColor(Qt::white), QColor(60, 60, 60), QColor(Qt::black)};
  EXPECT_EQ(Contrast::readable(QColor(8, 88, 202), inks), QColor(Qt::white));
  EXPECT_EQ(Contrast::readable(QColor(195, 195, 195), inks), QColor(60, 60, 60));
  // Neither white nor dark grey reads on this orange.
  EXPECT_EQ(Contrast::readable(QColor(255, 120, 1), inks.mid(0, 2)), QColor(60, 60, 60));
  // A see-through black shows on white as grey.
  EXPECT_EQ(Contrast::readable(QColor(0, 0, 0, 20), inks), QColor(60, 60, 60));
  EXPECT_EQ(Contrast::readable(Qt::transparent, inks), QColor(Qt::white));
}

// One state of one control: what code does to it, as the app's screens do.
struct Look {
  const char* name;
  const char* control;
  std::function<void(Element&)> set = [](Element&) {};
};

void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

void Disable(Element& control) { control.SetInteractable(false); }
auto Tinted(Rgb tint, bool interactable = true) {
  return [tint, interactable](Element& control) {
    control.SetTint(tint);
    control.SetInteractable(interactable);
  };
}

const Look kLooks[] = {
    {"primary button", "Primary"},
    {"disabled primary button", "Primary", Disable},
    {"primary button that code has greyed", "Primary", Tinted({195, 195, 195})},
    {"quiet button", "Quiet"},
    {"disabled quiet button", "Quiet", Disable},
    {"button in the reward colour", "Reward"},
    {"disabled button in the reward colour", "Reward", Disable},
    {"icon button", "Plain"},
    {"disabled icon button", "Plain", Disable},
    {"icon button on a disc", "Disc"},
    {"disabled icon button on a disc", "Disc", Disable},
    {"delete button", "Delete"},
    {"disabled delete button that code has greyed", "Delete", Tinted({100, 100, 100}, false)},
    {"list row", "Row"},
    {"disabled list row", "Row", Disable},
    {"picker", "Picker"},
    {"picker that code has greyed", "Picker", Tinted({195, 195, 195}, false)},
    {"picker option", "Option"},
    {"ticked box", "Box", [](Element& box) { box.node().click(); }},
    {"input field", "Field"},
    {"locked input field", "Field", Tinted({220, 220, 220}, false)},
    {"input field's hint", "Hinted"},
    {"locked input field's hint", "Hinted", Tinted({220, 220, 220}, false)},
    {"tab", "Tab"},
    {"chosen tab", "Tab", [](Element& tab) { HighlightTab(tab, true); }},
    {"tab that is not chosen", "Tab", [](Element& tab) { HighlightTab(tab, false); }},
};

// Controls stand on the pale ground of a view and on white cards and bars.
const std::pair<const char*, QColor> kGrounds[] = {{"ground", QColor("#eef5ff")},
                                                   {"white", QColor(Qt::white)}};

class KitContrast : public Sandbox, public testing::WithParamInterface<Look> {
 protected:
  KitContrast() {
    for (const char* name : {"Primary", "Quiet", "Reward", "Row", "Picker", "Option", "Tab"})
      view_[name].SetText("Save 저장 保存");
    view_["Field"].Get<InputField>()->SetText("Lưu 저장 保存");
    view_["Hinted"].SetText("Write here");
  }

  // The texts and pictures that a control draws on its fill.
  static void CollectInk(QQuickItem& item, std::vector<QQuickItem*>& ink) {
    for (QQuickItem* child : item.childItems()) {
      if (qobject_cast<Picture*>(child) || child->inherits("QQuickText") ||
          child->inherits("QQuickTextEdit")) {
        ink.push_back(child);
      } else {
        CollectInk(*child, ink);
      }
    }
  }

  QImage Grab() {
    Frames(2);
    return Stage::Current().grabWindow();
  }

  // How far each of the control's texts and icons stands out: each pixel that it changes is held
  // against the same pixel without it, and the ink is judged by the pixels that stand out most, its
  // strokes, rather than by their softened edges.
  std::vector<std::pair<QString, double>> InkContrasts(Element& control) {
    const QRect rect = control.node().mapRectToScene(control.node().boundingRect()).toAlignedRect();
    const QImage with_ink = Grab();
    std::vector<QQuickItem*> ink;
    CollectInk(control.node(), ink);
    std::vector<std::pair<QString, double>> found;
    for (QQuickItem* item : ink) {
      item->setOpacity(0);
      const QImage without = Grab();
      item->setOpacity(1);
      std::vector<double> ratios;
      for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
          if (!with_ink.rect().contains(x, y)) continue;
          const QColor drawn = with_ink.pixelColor(x, y);
          const QColor behind = without.pixelColor(x, y);
          if (drawn != behind) ratios.push_back(ContrastRatio(drawn, behind));
        }
      }
      // Not drawn, such as the icon of a button that has none.
      if (ratios.size() < kFewestInkPixels) continue;
      // The strokes: the tenth of the changed pixels that stands out most.
      const auto strokes = ratios.begin() + std::ptrdiff_t(ratios.size() * 9 / 10);
      std::nth_element(ratios.begin(), strokes, ratios.end());
      found.emplace_back(item->metaObject()->className(), *strokes);
    }
    return found;
  }

  static constexpr size_t kFewestInkPixels = 50;
  Element& view_ = Add("TestKitControls");
};

TEST_P(KitContrast, TextsAndIconsReadOnTheControlAndOnTheGroundBehindIt) {
  Element& control = view_[GetParam().control];
  GetParam().set(control);
  for (const auto& [ground_name, ground] : kGrounds) {
    view_["Ground"].node().setProperty("color", ground);
    const auto inks = InkContrasts(control);
    EXPECT_FALSE(inks.empty());
    for (const auto& [ink, ratio] : inks) {
      EXPECT_GE(ratio, kReadableContrast) << ink.toStdString() << " on the " << ground_name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, KitContrast, testing::ValuesIn(kLooks),
                         [](const testing::TestParamInfo<Look>& info) {
                           std::string name;
                           for (const char letter : std::string(info.param.name)) {
                             if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                           }
                           return name;
                         });

}  // namespace
}  // namespace velomar

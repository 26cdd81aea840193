/*
 * Tests the basic interface elements on small prefabs made for the purpose: layouts, texts, lists,
 * input fields, links, fills, physics bodies and textures. Input goes through the simulated app or
 * as an event to the stage, and results are read from element geometry, from Probe or from pixels
 * of the grabbed window. Wait lets time pass for glides and falls, and Frames lets drawing catch
 * up, so a check made without either states that the change takes effect at once.
 */
#include "platform/ui/controls.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QJSValue>
#include <QResizeEvent>
#include <QTemporaryDir>
#include <QTextOption>
#include <QWheelEvent>

#include "core/popups/windows.h"
#include "platform/physics/body.h"
#include "platform/scene/probe.h"
#include "platform/scene/stage.h"
#include "platform/ui/dot_row.h"
#include "platform/ui/text_node.h"
#include "platform/ui/texture.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using testing::ElementsAre;

class Controls : public Sandbox {
 protected:
  // Adds to whatever the layout already holds and returns all its children, so the indexes match
  // the new rows only when it was empty.
  std::vector<Element*> Fill(const QString& layout, int count) {
    for (int i = 0; i < count; ++i) view_[layout].Instantiate("TestRow");
    return view_[layout].Children();
  }

  // Sends one notch of the wheel, 120 units towards the user, at a point over the list, then gives
  // the list a second to move.
  void TurnWheel() {
    const QPointF over_list(540, 300);
    QWheelEvent event(over_list, over_list, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Stage::Current(), &event);
    Wait(1);
  }

  Element& view_ = Add("TestControls");
  // Looked up inside view_, so it must stay declared after it: members are initialised in the
  // order of declaration.
  ScrollView& list_ = *view_["List"].Get<ScrollView>();
};

TEST_F(Controls, LayoutsFollowTheirChildrenAtOnce) {
  const auto rows = Fill("Rows", 4);
  rows[0]->SetHeight(300);
  rows[1]->SetShown(false);
  rows[2]->Destroy();
  // Only rows 0 and 3 still count: 300 for the first and 200 for the other. The hidden and the
  // destroyed row give up their space without a frame in between.
  EXPECT_EQ(view_["Rows"].Size(), QSizeF(800, 500));
  rows[3]->SendToBack();
  // Screen coordinates grow upwards here, so QRectF's bottom() is the upper edge: sent to the
  // back, row 3 stands first in the stack.
  EXPECT_EQ(rows[3]->ScreenRect().bottom(), view_["List"].ScreenRect().bottom());

  {
    // Held, the stack is arranged once, when the hold ends.
    const auto held = view_["Rows"].HoldArrangement();
    rows[0]->SetHeight(100);
    // Row 0 has already shrunk by 200, but the stack keeps its old height until the hold goes out
    // of scope.
    EXPECT_EQ(view_["Rows"].Size(), QSizeF(800, 500));
  }
  EXPECT_EQ(view_["Rows"].Size(), QSizeF(800, 300));

  const auto tiles = Fill("Tiles", 3);
  EXPECT_EQ(view_["Tiles"].Size().height(), 450);
  // Two tiles fit side by side, so the third starts a new line: tile 1 lies 450 to the right of
  // tile 2 and 230 above it.
  EXPECT_EQ(tiles[1]->ScreenRect().center() - tiles[2]->ScreenRect().center(), QPointF(450, 230));
}

TEST_F(Controls, AGrowingTextTakesTheHeightThatWasMeasured) {
  Element& label = view_["Growing"];
  for (const QString text : {"한글을 읽고 쓰는 법을 배워요.\nTiếng Việt 日本語", "Short"}) {
    label.SetText(text);
    EXPECT_NEAR(label.Size().height(), label.MeasureText(text).height, 4);
  }
  EXPECT_EQ(label.MeasureText("a\nb\nc").lines, 3);
}

TEST_F(Controls, AShrunkTextTakesTheLargestSizeThatFitsAndGrowsBackWithRoom) {
  Element& label = view_["Shrinking"];
  QQuickItem& body = *label.node().childItems().front();
  // An ordinary text item in the test view that is given the same box, text and wrapping. The size
  // it settles on is the expected one, so no font sizes are written down for the cases.
  auto& reference = *view_.node().findChild<QQuickItem*>("FitReference");
  // Reads the size the font really got, which is what shrinking changes, not the size that was
  // asked for.
  const auto drawn_size = [](const QQuickItem& text) {
    return text.property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
  };
  struct Case {
    QSizeF box;
    bool wraps;
    QString text;
  };
  const QString stamp = "A stamp for every day you came to study";
  for (const auto& [box, wraps, text] : std::vector<Case>{
           {{300, 52}, false, "Likes: 0"},                    // A line taller than its box.
           {{300, 60}, false, "Far too long a line for it"},  // Wider.
           {{700, 90}, true, stamp},                          // Two lines that fit as two.
           {{160, 300}, true, "Anticonstitutionally so"},     // A word wider than the box.
           {{900, 300}, true, "Short"}}) {                    // Room enough.
    label.node().setProperty("wraps", wraps);
    label.SetSize(box);
    label.SetText(text);
    reference.setSize(box);
    reference.setProperty("wrapMode",
                          wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    reference.setProperty("text", text);
    Frames(1);
    EXPECT_EQ(drawn_size(body), drawn_size(reference)) << text.toStdString();
    EXPECT_FALSE(Probe::Overflows(label)) << text.toStdString();
  }

  // A shorter text, or a larger box, is shown at its own size again.
  label.SetSize({300, 60});
  label.SetText(stamp);
  // The long text goes first so that the short one has a shrunken size to recover from. 40 is the
  // label's own size.
  label.SetText("Hi");
  EXPECT_EQ(drawn_size(body), 40);
  label.SetText(stamp);
  label.SetSize({900, 300});
  EXPECT_EQ(drawn_size(body), 40);
}

TEST_F(Controls, ATextOfAnyLengthIsLaidOutInBoundedTime) {
  // Two different burdens: 200,000 letters with no place to break, and 30,000 lines of 35
  // characters that each hold a link.
  const QString line(200'000, u'가');
  const QString lines = QString("https://a.b/ 0123456789 abcdefghij\n").repeated(30'000);
  for (Element* label : {&view_["Fitting"], &view_["Growing"]}) {
    for (const QString& text : {line, lines}) {
      QElapsedTimer timer;
      timer.start();
      label->SetText(text);
      Frames(2);
      label->SetLinkedText(text, [](const QString&) {});
      Frames(2);
      // Unbounded, the first of these took minutes.
      EXPECT_LT(timer.elapsed(), 10'000) << label->Name().toStdString();
      // The element gives back the whole text even where the node shows only its beginning.
      EXPECT_EQ(label->Text(), text);
    }
  }
  auto& node = dynamic_cast<TextNode&>(view_["Fitting"].node());
  // A cut text is the permitted length plus one ellipsis character. A text of exactly that length,
  // as below, is shown whole.
  EXPECT_EQ(node.shown().size(), kLongestShownText + 1);
  EXPECT_TRUE(node.shown().endsWith(QChar(0x2026)));
  const QString longest(kLongestShownText, u'a');
  view_["Fitting"].SetText(longest);
  EXPECT_EQ(node.shown(), longest);
}

TEST_F(Controls, AListGlidesUnderTheFingerWithoutTappingItsRows) {
  const auto rows = Fill("Rows", 30);
  std::vector<Element*> tapped;
  // The swipe starts and ends over rows, so a row that took it for a tap would turn up in this
  // list.
  for (Element* row : rows) row->SetOnClick(&Owner(), [&, row] { tapped.push_back(row); });
  // Vertically, 1 is the top of the list and 0 its end.
  EXPECT_EQ(list_.NormalizedPosition().y(), 1);
  EXPECT_FALSE(rows[10]->IsDrawn());

  app_->Swipe({540, 600}, {540, 200});
  const double released_at = list_.NormalizedPosition().y();
  Wait(3);
  EXPECT_LT(released_at, 1);
  // The position has moved further since the finger was lifted, so the list kept gliding.
  EXPECT_LT(list_.NormalizedPosition().y(), released_at);
  EXPECT_FALSE(rows[0]->IsDrawn());

  list_.Reveal(*rows[29]);
  EXPECT_EQ(list_.NormalizedPosition().y(), 0);
  app_->TapAt({540, 600});
  list_.ScrollToTop();
  app_->TapAt({540, 100});
  app_->TapAt({540, 665});  // Row 3 lies here, but clipped away.
  // Four touches reached the list, but only two count: row 29 at the end of the list and row 0
  // back at the top. The swipe and the tap on the clipped row leave nothing.
  EXPECT_THAT(tapped, ElementsAre(rows[29], rows[0]));
}

TEST_F(Controls, ARestingFingerLeavesTheListWhereItIs) {
  Fill("Rows", 30);
  app_->Swipe({540, 600}, {540, 200}, /*fling=*/false);
  // Without a fling the finger has stopped before it lifts, so there is no speed left to carry the
  // list on.
  const QPointF released_at = list_.NormalizedPosition();
  Wait(2);
  EXPECT_EQ(list_.NormalizedPosition(), released_at);
}

TEST_F(Controls, AListThatShrinksOrIsReorderedStillShowsItsRows) {
  const auto rows = Fill("Rows", 10);
  // Moves the last row, which lay out of sight, to the top of the list. It must be drawn from its
  // new place, not judged by its old one.
  rows[9]->SendToBack();
  Frames();
  EXPECT_TRUE(rows[9]->IsDrawn());

  list_.SetNormalizedPosition({0, 0});
  // The list is at its very end when its content goes. If it kept that offset, the single new row
  // would lie outside the visible part.
  view_["Rows"].DestroyChildren();
  EXPECT_FALSE(Probe::VisibleRect(*Fill("Rows", 1).front()).isEmpty());
}

TEST_F(Controls, AStripScrollsSideways) {
  const auto pages = Fill("Pages", 4);
  app_->Swipe({900, 770}, {200, 770});
  Wait(3);
  // Sideways, 1 is the far end, and the last page is then in view at its full 400 by 200.
  EXPECT_EQ(view_["Strip"].Get<ScrollView>()->NormalizedPosition().x(), 1);
  EXPECT_EQ(Probe::VisibleRect(*pages[3]).size(), QSizeF(400, 200));
}

TEST_F(Controls, TheWheelScrollsAListUnlessAWindowCoversIt) {
  Fill("Rows", 30);
  ShowMessage({"Title", "Message"});
  // The message lies over the list, so the wheel must not pass through it. The same turn scrolls
  // once the message is closed.
  TurnWheel();
  EXPECT_EQ(list_.NormalizedPosition().y(), 1);
  Tap("btnClose");
  TurnWheel();
  EXPECT_LT(list_.NormalizedPosition().y(), 1);
}

TEST_F(Controls, OnlyAMultilineFieldTakesLineBreaksAndADisabledOneNothing) {
  // The single-line field drops the line breaks and keeps the rest, and "<b>" stays as typed in
  // both.
  for (const auto& [name, kept] : {std::pair{"Line", "한<b>글ế"}, {"Lines", "한\n<b>글\nế"}}) {
    const auto& field = *view_[name].Get<InputField>();
    // Type returns an empty string when it succeeds. Typing twice shows that the second text
    // replaces the first, not that it is added to it.
    EXPECT_EQ(app_->Type(name, "earlier"), "");
    EXPECT_EQ(app_->Type(name, "한\n<b>글\nế"), "");
    EXPECT_EQ(field.Text(), kept);
    view_[name].SetInteractable(false);
    EXPECT_NE(app_->Type(name, "more"), "");
  }
}

TEST_F(Controls, AToggleFiresOnRealChangesOnly) {
  auto& toggle = *view_["Switch"].Get<Toggle>();
  std::vector<bool> fired;
  QObject::connect(&toggle, &Toggle::valueChanged, [&](bool on) { fired.push_back(on); });
  Tap("Switch");
  // The tap has already turned it on, so this call changes nothing and must stay silent. Only the
  // tap and the last call fire.
  toggle.SetOn(true);
  toggle.SetOn(false);
  EXPECT_THAT(fired, ElementsAre(true, false));
}

TEST_F(Controls, ADropdownStaysOnScreenAndGoesWithItsView) {
  auto& dropdown = *view_["Picker"].Get<Dropdown>();
  dropdown.SetOptions({"One", "Two", "Three"});
  Tap("Picker");
  Tap("Option2");
  // Options count from zero, so Option2 is the third one, "Three".
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_EQ(view_["Picker"].Text(), "Three");

  Tap("Picker");
  app_->Back();
  EXPECT_EQ(app_->Find("PickerList"), nullptr);
  Tap("Picker");
  // The view is destroyed while the list is open. The list must not be left behind on the screen
  // without its owner.
  view_.Destroy();
  Frames();
  EXPECT_EQ(app_->Find("PickerList"), nullptr);
}

TEST_F(Controls, OnlyTheAddressInATextIsALink) {
  Element& words = (*Fill("Rows", 9).front())["Words"];
  QStringList opened;
  const auto open = [&](const QString& address) { opened << address; };
  // All three texts begin at this point, so the same tap hits the first letters of each.
  const QPointF first_letters(380, 160);
  // The picture would be warned about if it were ever taken for markup.
  for (const QString text : {"<img src='none.png'>", "<a href='0'>trap</a>", "http://a.b/?c&d e"}) {
    words.SetText(text);
    // The words are the same as those just set, so making them a link must work even when the text
    // itself does not change. The new font size must not undo it.
    words.SetLinkedText(text, open);
    words.SetFontSize(30);
    app_->TapAt(first_letters);
  }
  // The two marked-up texts open nothing. The address ends at the space and keeps its "&" as
  // written.
  EXPECT_THAT(opened, ElementsAre("http://a.b/?c&d"));
}

TEST(Links, AnAddressIsASchemeAndADottedRunOfPrintableAscii) {
  const auto links = [](const QString& text) {
    QStringList found;
    for (const QStringView link : FindLinks(text)) found << link.toString();
    return found;
  };
  EXPECT_THAT(links("See https://velomar.example/faq?id=1 for more"),
              ElementsAre("https://velomar.example/faq?id=1"));
  // No spaces surround this address: it ends where the Japanese letters begin.
  EXPECT_THAT(links("詳しくはhttp://velomar.example/をご覧ください"),
              ElementsAre("http://velomar.example/"));
  // Each one fails for its own reason: no dot, nothing after the dot, another scheme, a single
  // slash.
  EXPECT_THAT(links("http://localhost and https://a. and ftp://b.c and http:/d.e"), ElementsAre());
  EXPECT_THAT(links("http://a.b\nhttps://c.d"), ElementsAre("http://a.b", "https://c.d"));

  // A long run without a dot is looked at once, not once for each scheme in it.
  const QString endless = QString("http://").repeated(200'000);
  QElapsedTimer timer;
  timer.start();
  EXPECT_THAT(links(endless), ElementsAre());
  // The run is 1.4 million characters long. Searching it to its end again from each of the 200,000
  // schemes would go far beyond a second.
  EXPECT_LT(timer.elapsed(), 1000);
}

TEST_F(Controls, AnOverrideSpriteCanBeCleared) {
  Element& picker = view_["Picker"];
  picker.SetSprite("Character/crown");
  EXPECT_EQ(picker.Sprite(), "Character/crown");
  picker.SetSprite("../sprites/Character/crown");
  // The picker is back to the sprite it was built with, so the crown from before does not linger
  // after a name that yields no sprite.
  EXPECT_EQ(picker.Sprite(), "Icon/chevron_down");
}

using Overlaps = Sandbox;

TEST_F(Overlaps, ATextOrControlIsFoundOnlyWhereItIsDrawnIntoANeighbour) {
  Add("TestOverlaps");
  Frames(2);
  std::vector<QString> found;
  for (const Probe::Overlap& overlap : Probe::FindOverlaps())
    found.push_back(overlap.drawn->Name() + " > " + overlap.into->Name());
  // Exactly one pair is expected: the other elements of the prefab must not be reported.
  EXPECT_THAT(found, ElementsAre("Notice > Mascot"));
}

// Letters are looked for among the app's own fonts, which hold every script of its texts.
TEST_F(Controls, TextsChooseAmongTheAppsFontsOnly) {
  const QStringList families = QFontDatabase::families();
  for (const char* family : {"Noto Sans", "Noto Sans CJK JP", "Noto Color Emoji"})
    EXPECT_TRUE(families.contains(family)) << family;
  EXPECT_FALSE(families.contains("DejaVu Sans"));
}

using Fills = Sandbox;

// A see-through fill is as deep all over, with no seam where its corners meet the rest, an outline
// runs round its edge, and a fill that its list has scrolled out of sight is not painted.
TEST_F(Fills, ARoundedFillPaintsEachPixelOnceOnlyInSightAndItsOutlineOnTheEdge) {
  Add("TestFills");
  Frames(2);
  const QImage screen = Stage::Current().grabWindow();
  const auto rect = [](const Element& element) {
    return element.node().mapRectToScene(element.node().boundingRect()).toAlignedRect();
  };
  // Blending may round a channel by a step or two, so colours within 2 count as equal.
  const auto near = [](QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
           std::abs(a.blue() - b.blue()) <= 2;
  };

  const QRect pill = rect(Scene::Object("Pill"));
  // Blue at half strength over white leaves 127 in red and green. A pixel painted twice would drop
  // to about 64 and fail.
  const QColor half_blue(127, 127, 255);
  EXPECT_EQ(screen.pixelColor(pill.topLeft()), QColor(Qt::white));
  // Down the middle, and through the corners where their arcs leave room.
  for (int y = pill.top() + 2; y < pill.bottom() - 1; ++y) {
    EXPECT_TRUE(near(screen.pixelColor(pill.center().x(), y), half_blue)) << y;
  }
  for (int y = pill.top() + 8; y < pill.bottom() - 7; ++y) {
    for (const int x : {pill.left() + 15, pill.right() - 15}) {
      EXPECT_TRUE(near(screen.pixelColor(x, y), half_blue)) << x << "," << y;
    }
  }

  const QRect framed = rect(Scene::Object("Framed"));
  const int middle = framed.center().y();
  // Two pixels in is still the outline and ten pixels in is already the inside, while the very
  // corner is cut away by the rounding.
  EXPECT_EQ(screen.pixelColor(framed.left() + 2, middle), QColor(Qt::red));
  EXPECT_EQ(screen.pixelColor(framed.center().x(), framed.top() + 2), QColor(Qt::red));
  EXPECT_EQ(screen.pixelColor(framed.left() + 10, middle), QColor(Qt::white));
  EXPECT_EQ(screen.pixelColor(framed.topLeft()), QColor(Qt::white));

  EXPECT_EQ(screen.pixelColor(rect(Scene::Object("OutOfSight")).center()), QColor(Qt::white));
}

// A fill drawn in window pixels covers its box again when the window's scale changes.
TEST_F(Fills, ARoundedFillKeepsToItsBoxWhenTheWindowIsResized) {
  const Node& framed = Add("TestFills")["Framed"].node();
  const auto& fill = *framed.findChild<const QQuickItem*>();
  const auto in_window = [](const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
  };
  Stage& stage = Stage::Current();
  const QSize size = stage.size();
  // Shrinks the window and then brings it back, so the fill has to follow in both directions.
  for (const QSize now : {size * 0.55, size}) {
    // A window that is not shown hears of its new size only from its owner.
    const QSize before = stage.size();
    stage.resize(now);
    QResizeEvent resized(now, before);
    QCoreApplication::sendEvent(&stage, &resized);
    Frames(2);
    const QRectF box = in_window(framed);
    const QRectF drawn = in_window(fill);
    EXPECT_NEAR(drawn.left(), box.left(), 0.01) << now.width();
    EXPECT_NEAR(drawn.top(), box.top(), 0.01) << now.width();
    // Rounded up to whole pixels.
    EXPECT_GE(drawn.width(), box.width() - 0.01) << now.width();
    EXPECT_LT(drawn.width(), box.width() + 1) << now.width();
    EXPECT_GE(drawn.height(), box.height() - 0.01) << now.width();
    EXPECT_LT(drawn.height(), box.height() + 1) << now.width();
    // The outline of 6 units is as many whole pixels, with no blended one inside.
    const QImage screen = stage.grabWindow();
    const int y = int(box.center().y());
    // Rounds up, but lets up to a quarter of a pixel go: an outline of 3.2 pixels gives 3, and one
    // of 3.3 gives 4. The pixel right after it must already be white.
    const int outline = int(std::ceil(6 * stage.Zoom() - 0.25));
    for (int x = int(box.left()); x < int(box.left()) + outline; ++x) {
      EXPECT_EQ(screen.pixelColor(x, y), QColor(Qt::red)) << now.width() << " at " << x;
    }
    EXPECT_EQ(screen.pixelColor(int(box.left()) + outline, y), QColor(Qt::white)) << now.width();
  }
}

// A row of page dots is one picture: the marked dot filled, the others ringed.
TEST_F(Fills, PageDotsMarkTheCurrentPage) {
  Element& row = Add("TestFills")["Dots"];
  qobject_cast<DotRow*>(&row.node())->Show(5, 1);
  Frames(2);
  const QImage screen = Stage::Current().grabWindow();
  const QRectF rect = row.node().mapRectToScene(row.node().boundingRect());
  // Dots stand 35 apart around the middle of the row. Of five, dot 2 is the centre, so dot 1 lies
  // 35 to its left.
  const auto at = [&](int dot, double from_centre) {
    return screen.pixelColor(
        QPointF(rect.center().x() + (dot - 2) * 35 + from_centre, rect.center().y()).toPoint());
  };
  EXPECT_EQ(at(1, 0), QColor("orange"));
  // Ten from the centre the marked dot is still filled. The others are white in the middle and
  // gray only near their edge.
  EXPECT_EQ(at(1, 10), QColor("orange"));
  for (const int dot : {0, 2, 3, 4}) {
    EXPECT_EQ(at(dot, 0), QColor(Qt::white)) << dot;
    EXPECT_EQ(at(dot, 10.5), QColor("gray")) << dot;
  }
}

using Physics = Sandbox;

TEST_F(Physics, ABodyFallsWhenLetGoAndRestsOnTheFloor) {
  Element& view = Add("TestBodies");
  Element& ball = view["Ball"];
  auto& body = *ball.Get<Body>();
  QStringList met;
  QObject::connect(&body, &Body::collided, [&](Element* other) { met << other->Name(); });
  Wait(1);
  // After a second the ball has not fallen, because a kinematic body stays where it was put. One
  // point lies inside its shape and the other outside.
  EXPECT_TRUE(body.Overlaps({580, 960}));
  EXPECT_FALSE(body.Overlaps({585, 1005}));

  body.SetKinematic(false);
  Wait(3);
  EXPECT_NEAR(ball.Position().y(), -400, 4);
  // The ball lies on the floor for the rest of the three seconds, but the contact is reported
  // once.
  EXPECT_THAT(met, ElementsAre("Floor"));

  // A body at rest must start falling again when its support goes away.
  view["Floor"].Destroy();
  Wait(1);
  EXPECT_LT(ball.Position().y(), -1000);
}

TEST(Texture, APictureIsDecodedOnceWhileItIsShownAndAgainOnceItsFileChanges) {
  QTemporaryDir folder;
  const QString path = folder.filePath("photo.png");
  const auto write = [&](QColor colour, int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG"));
  };
  write(Qt::red, 8);
  std::optional<Texture> first = Texture::Load(path);
  ASSERT_TRUE(first);
  // An equal cache key means the same decoded pixels. first has to stay alive here, since the
  // picture is shared while something holds it.
  EXPECT_EQ(Texture::Load(path)->image().cacheKey(), first->image().cacheKey());

  QFile::remove(path);
  write(Qt::blue, 16);  // a file of another length, however little time has passed
  // first still holds the red picture, yet the load must notice that the file under the same path
  // is another one.
  const std::optional<Texture> changed = Texture::Load(path);
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->Size(), QSize(16, 16));
  EXPECT_FALSE(Texture::Load(folder.filePath("missing.png")));
}

}  // namespace
}  // namespace velomar

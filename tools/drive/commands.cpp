/*
 * Turns one line of text into a call on the driver and packs the result into a record. The word
 * before the first space picks the command, and what follows is its argument. Queries and calls
 * that can fail return at once with their own outcome, while the others run through the lower
 * chain and share the plain success at its end.
 */
#include "tools/drive/commands.h"

#include "core/text/text_functions.h"
#include "platform/device/screen.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"

namespace velomar {
namespace {

Record Outcome(const Failure& failure = {}) {
  return failure.isEmpty() ? Record{{"ok", true}} : Record{{"ok", false}, {"error", failure}};
}

// Empty unless the text is exactly `count` numbers.
std::vector<double> Numbers(const QString& text, size_t count) {
  std::vector<double> numbers;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
    bool is_number = false;
    numbers.push_back(word.toDouble(&is_number));
    if (!is_number || !qIsFinite(numbers.back())) return {};
  }
  return numbers.size() == count ? numbers : std::vector<double>();
}

// The text that the element shows itself, or through children that have no name of their own.
QString OwnText(Element& element) {
  // Climbs from the element that holds the text. A named one on the way ends the search, so its
  // text is not credited to the outer element as well.
  for (const Element* part = element.TextElement(); part != nullptr; part = part->Parent()) {
    if (part == &element) return element.Text();
    if (!part->Name().isEmpty()) break;
  }
  return {};
}

Rows Tree(const Driver& driver) {
  Rows rows;
  for (const auto& [path, element] : driver.NamedElements()) {
    const QRect rect = Probe::VisibleRect(*element).toRect();
    rows.push_back({{"path", path},
                    {"rect", std::vector{rect.x(), rect.y(), rect.width(), rect.height()}},
                    {"text", OwnText(*element)},
                    {"tappable", Probe::IsTappable(*element)}});
  }
  return rows;
}

}  // namespace

Record Execute(Driver& driver, const QString& line) {
  const QString command = line.section(' ', 0, 0);
  const QString rest = line.section(' ', 1);
  // At most one of these is non-empty: "touch 10 20" fills only `two`. A wrong count or a bad
  // number therefore ends in "Not understood".
  const auto one = Numbers(rest, 1);
  const auto two = Numbers(rest, 2);
  const auto four = Numbers(rest, 4);

  if (command == "scene") return Outcome().Set("scene", Scene::ActiveName());
  if (command == "tree") return Outcome().Set("elements", Tree(driver));
  if (command == "tap") return Outcome(driver.Tap(rest));
  if (command == "say") return Outcome(driver.Say(rest));
  if (command == "shot") return Outcome(Screen::Capture(rest) ? Failure() : "Cannot write " + rest);
  // The path ends at the first space here, so unlike in tap it cannot contain one.
  if (command == "type")
    return Outcome(driver.Type(rest.section(' ', 0, 0), WithLineBreaks(rest.section(' ', 1))));

  if (command == "back") {
    driver.Back();
  } else if (command == "wait" && !one.empty()) {
    driver.Wait(one[0]);
  } else if (command == "clock" && !one.empty()) {
    driver.MoveClock(one[0]);
  } else if (command == "touch" && !two.empty()) {
    driver.TapAt({two[0], two[1]});
  } else if (command == "network" && (rest == "on" || rest == "off")) {
    driver.http().SetOffline(rest == "off");
  } else if (command == "swipe" && !four.empty()) {
    driver.Swipe({four[0], four[1]}, {four[2], four[3]});
  } else {
    return Outcome("Not understood: " + line);
  }
  return Outcome();
}

}  // namespace velomar

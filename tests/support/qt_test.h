// The base of every test that needs Qt's application object.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace velomar {

// Fails on any warning from the app or from QML that it does not take with TakeWarnings.
class QtTest : public testing::Test {
 protected:
  QtTest();
  ~QtTest() override;

  static QStringList TakeWarnings();
  // Every message so far, of any level.
  static QString WholeLog();

  QTemporaryDir folder_;
};

}  // namespace velomar

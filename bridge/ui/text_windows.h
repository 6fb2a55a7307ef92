// The two full-screen text windows of the hidden View items: the intro FormSplash1 ("Intro.txt")
// and the author's text FormResume ("zelres.txt"), both read from the program folder. A missing
// or unreadable file opens the window with an empty text.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <functional>

class QPrinter;

namespace bridge {

struct Game;

namespace ui {

// Reading a text file for these windows: at most this many bytes, and characters a line.
constexpr qint64 TextFileLimit = 1 << 20;
constexpr int TextLineLimit = 512;

// The file's text, line by line, each line followed by CR LF: UTF-8, or Latin-1 where it is not
// valid UTF-8; longer lines cut at TextLineLimit characters, the file read to TextFileLimit
// bytes. Empty when the file is missing or unreadable.
QString ReadTextLines(const QString& path);

class FormSplash1 : public QDialog {
 public:
  explicit FormSplash1(Game& g, QWidget* parent = nullptr);
  // Load on a screen of this size (the primary screen's by default).
  void Form_Load();
  void Form_Load(const QRect& screen);
  void CommandExit_Click();
  QLabel* LabelTitle;
  QPlainTextEdit* TextIntro;
  QPushButton* CommandExit;

 protected:
  void reject() override;

 private:
  Game& g_;
};

class FormResume : public QDialog {
 public:
  // printedThisRun: kept by the main window; Print prints once while the program runs.
  FormResume(bool& printedThisRun, QWidget* parent = nullptr);
  void Form_Load();
  void Form_Load(const QRect& screen);
  // The text box's font size for its width in twips.
  static int FontSizeFor(int widthTwips);
  void ComPrint_Click();
  // The printer dialog: true when the user chose to print (the platform's dialog unless set).
  std::function<bool(QPrinter& printer)> choosePrinter;
  QPlainTextEdit* TextRes;
  QPushButton* ComPrint;
  QPushButton* ComExit;

 private:
  bool& printed_;
};

}  // namespace ui
}  // namespace bridge

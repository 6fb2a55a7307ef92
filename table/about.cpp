#include "table/about.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gin/layout.h"
#include "table/main_window.h"

namespace table {

QString AboutText() {
  return QString("%1 - ").arg(ProgramTitle) + " Version " + ProgramVersion + " (32 Bit)";
}

About::About(GinTable& window) : QDialog(&window), w_(window) {
  setObjectName("About");
  setWindowTitle("About Gin Rummy");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  Picture1 = new QLabel;
  Picture1->setObjectName("Picture1");
  // The program's icon: the first standard card back.
  const gin::Game& g = w_.game();
  if (!w_.CardImages.isNull())
    Picture1->setPixmap(QPixmap::fromImage(w_.CardImages.copy(gin::FirstBackColumn * g.CardWidth,
                                                               gin::SpecialRow * g.CardHeight, g.CardDrawWidth,
                                                               g.CardHeight)));
  Label1 = new QLabel(AboutText());
  Label1->setObjectName("Label1");
  Command1 = new QPushButton("&OK");
  Command1->setObjectName("Command1");
  layout->addWidget(Picture1, 0, Qt::AlignHCenter);
  layout->addWidget(Label1, 0, Qt::AlignHCenter);
  layout->addWidget(Command1, 0, Qt::AlignHCenter);
  connect(Command1, &QPushButton::clicked, this, [this] { OkClicked(); });
}

void About::OkClicked() {
  gin::Game& g = w_.game();
  if (g.TurnPhase == gin::PhaseSettingUp || g.TurnPhase == gin::PhaseTakeCard) w_.MoveCursorToStock();
  else if (g.TurnPhase == gin::PhaseMeldOrDiscard) w_.MoveCursorToHandCard(g.LastTouchedSlot);
  w_.ReturnCursorToPlay();
  close();
}

About& OpenAbout(GinTable& w) {
  auto* about = new About(w);
  gin::Game& g = w.game();
  w.Say("About Gin Rummy");
  about->adjustSize();
  const QRect main = w.geometry();
  about->move(main.x() + (main.width() - about->width()) / 2,
              main.y() + (main.height() - about->height()) / 2 + static_cast<int>(10 * g.PixelScaleY));
  about->show();
  if (g.PrefAutoDialog && !g.AutoPlayRunning) {
    const QPoint centre = about->Command1->geometry().center();
    const QPoint client = w.Form->mapFromGlobal(about->mapToGlobal(centre));
    w.MovePointerToClient(client.x(), client.y());
  }
  return *about;
}

void ShowAbout(GinTable& w) {
  About& about = OpenAbout(w);
  w.BoxOpened();
  about.exec();
}

}  // namespace table

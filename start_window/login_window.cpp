#include "start_window/login_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>

#include <future>
#include <string_view>
#include <utility>

#include "platform/qt/fonts.h"
#include "platform/qt/message_box.h"
#include "platform/qt/png_or_jpeg.h"
#include "platform/qt/process_end.h"
#include "platform/qt/screen_place.h"
#include "rules/asset_names.h"
#include "rules/battle.h"

namespace qf {

namespace {

constexpr QRgb kLightGrey = 0xFFE0E0E0, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000;

// The labels' design. Pixel sizes of the point sizes at 96 dpi: 36 pt → 48,
// 10.5 pt → 14, 15.75 pt → 21, 18 pt → 24, 9 pt → 12. A label sized to its
// text keeps its left edge.
struct LabelDesign {
  CaptionLabel* LoginControls::*label;
  const char* text;
  QRect place;
  const char* family;
  int pixelSize;
  bool bold;
  QRgb colour;
  bool centred;
  bool sizedToText;
  bool visible;
};

// One label a row: the label, its text, place, family, pixel size, bold,
// colour, centred, sized to its text, visible.
using C = LoginControls;
const LabelDesign kLabels[] = {
    {&C::Label1, LoginWindow::kNoName, {32, 176, 278, 76}, "微软雅黑", 48, false, kLightGrey, true, false, true},
    {&C::Label2, LoginWindow::kNoName, {480, 176, 278, 76}, "微软雅黑", 48, false, kLightGrey, true, false, true},
    {&C::Label3, "按下回车键确认姓名", {104, 256, 126, 20}, "微软雅黑", 14, false, kWhite, true, true, false},
    {&C::Label6, "进入战场", {336, 264, 126, 31}, "微软雅黑", 21, false, kWhite, true, false, false},
    {&C::Label4, "×", {770, 5, 25, 24}, "幼圆", 24, true, kWhite, false, true, true},
    {&C::Label5, "背景图：", {8, 449, 48, 17}, "微软雅黑", 12, false, kWhite, false, true, true},
    {&C::Label8, "关闭PK时的背景音乐及音效", {24, 472, 147, 17}, "微软雅黑", 12, false, kWhite, false, true, true},
};

// The name boxes and where the hint goes under each.
constexpr QRect kText1Place{24, 176, 294, 70}, kText2Place{480, 176, 294, 70};
int HintLeft(Side side) { return side == Side::Player ? 104 : 568; }

QFont Font(const char* family, int pixelSize, bool bold = false) {
  QFont font(FontFamily(family));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// The window's picture: drawn from the top-left corner, kept at most at its
// design size.
constexpr QSize kPictureBox(800, 500);

QImage Resource(std::string_view path, QSize box = QSize()) {
  return DecodePngOrJpeg(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())), box);
}

// A plaque's place: centred on its label.
QRect PlaqueBehind(const QWidget& label, QSize plaque) {
  QRect place(QPoint(0, 0), plaque);
  place.moveCenter(label.geometry().center());
  return place;
}

void SetColour(QWidget& widget, QRgb colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
  widget.setPalette(palette);
}

}  // namespace

LoginWindow::LoginWindow(TimerEngine& engine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      startPlaque_(Resource(kStartLabelPlaqueResource)),
      hintPlaque_(Resource(kNameHintPlaqueResource)),
      Timer1(engine, "Login.Timer1", 10),
      Timer2(engine, "Login.Timer2", 500) {
  // The picture is decoded beside the making of the controls, whose fonts take
  // as long to load: the window shows sooner.
  std::future<QImage> picture =
      std::async(std::launch::async, [] { return Resource(kStartPictureResource, kPictureBox); });
  setWindowTitle(QStringLiteral("Login"));
  resize(kWidth, kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  onEnd = [] { EndProcessNow(0); };

  for (const LabelDesign& d : kLabels) {
    auto* label = new CaptionLabel(this);
    label->setText(QString::fromUtf8(d.text));
    label->setFont(Font(d.family, d.pixelSize, d.bold));
    SetColour(*label, d.colour);
    label->setAlignment((d.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setGeometry(d.place);
    if (d.sizedToText) label->adjustSize();
    label->setVisible(d.visible);
    c_.*d.label = label;
  }
  for (const Side side : kSides) {
    auto* box = new NameEdit(this);
    box->setFont(Font("微软雅黑", 48));
    box->setGeometry(side == Side::Player ? kText1Place : kText2Place);
    box->hide();
    box->onEnter = [this, side] { ConfirmName(side); };
    box->onRightPress = [this, side] { GuardNameBox(side); };
    (side == Side::Player ? c_.Text1 : c_.Text2) = box;
    c_.NameLabel(side)->onClick = [this, side] { OpenNameBox(side); };
  }

  c_.Combo1 = new QComboBox(this);  // a list: it takes no typed text
  c_.Combo1->setFont(Font("宋体", 12));
  c_.Combo1->setStyleSheet(
      QStringLiteral("QComboBox, QComboBox QAbstractItemView { color: white; background-color: black; }"));
  c_.Combo1->setGeometry(56, 448, 113, 20);
  c_.Check1 = new QCheckBox(this);
  c_.Check1->move(8, 474);
  c_.Check1->resize(c_.Check1->sizeHint());  // the design's 11 × 13 would clip the box
  // Guards against keys that change the choices by accident: neither takes
  // the focus but from a click, so that a name box disabled by a right press,
  // or closed, hands its focus to none of them, and keys typed meanwhile change
  // nothing.
  c_.Combo1->setFocusPolicy(Qt::ClickFocus);
  c_.Check1->setFocusPolicy(Qt::ClickFocus);

  c_.Label6->onClick = [this] {
    if (onStart) onStart();
  };
  c_.Label4->onClick = [this] { Label4_Click(); };
  // Label4_MouseMove, Label6_MouseMove: their moves go on to the window, which
  // colours them. Moves over the other controls stop there.
  c_.Label4->setMouseTracking(true);
  c_.Label6->setMouseTracking(true);
  c_.Label8->onClick = [this] { Label8_Click(); };
  c_.Label3->installEventFilter(this);
  c_.Label6->installEventFilter(this);
  Timer1.SetHandler([this] { Timer1_Timer(); });
  Timer2.SetHandler([this] { Timer2_Timer(); });

  Form_Load();
  PlaceAtScreenCentre(*this);
  picture_ = picture.get();
}

std::string LoginWindow::NameBox(Side side) const { return c_.NameBox(side)->text().toStdString(); }

bool LoginWindow::SoundOn() const { return !c_.Check1->isChecked(); }

std::string LoginWindow::BackgroundChoice() const { return c_.Combo1->currentText().toStdString(); }

void LoginWindow::ShowStartWindow() {
  show();
  raise();
  activateWindow();
}

void LoginWindow::Form_Load() {
  for (const qf::BackgroundChoice& background : kBackgroundChoices) {
    c_.Combo1->addItem(QString::fromUtf8(background.choice.data(), background.choice.size()));
  }
  c_.Combo1->setCurrentIndex(0);
}

void LoginWindow::OpenNameBox(Side side) {
  if (!c_.NameBox(Foe(side))->isHidden()) return;  // one box at a time
  c_.Label6->hide();
  c_.NameLabel(side)->hide();
  NameEdit* box = c_.NameBox(side);
  box->show();
  box->setFocus();
  c_.Label3->move(HintLeft(side), c_.Label3->y());
  c_.Label3->show();
}

void LoginWindow::ConfirmName(Side side) {
  NameEdit* box = c_.NameBox(side);
  box->hide();
  CaptionLabel* label = c_.NameLabel(side);
  label->setText(box->text().isEmpty() ? QString::fromUtf8(kNoName) : box->text());
  label->show();
  c_.Label3->hide();
  const QString noName = QString::fromUtf8(kNoName);
  // Intended: a name typed as "请输入" counts as none.
  if (c_.Label1->text() != noName && c_.Label2->text() != noName) c_.Label6->show();
}

void LoginWindow::GuardNameBox(Side side) {
  c_.NameBox(side)->setEnabled(false);
  Timer2.Enable();
}

void LoginWindow::Timer2_Timer() {
  for (const Side side : kSides) {
    NameEdit* box = c_.NameBox(side);
    box->setEnabled(true);
    // Disabling the box took the keyboard focus from it: the box still open
    // gets it back, so that typing goes on where it went before.
    if (!box->isHidden()) box->setFocus();
  }
  Timer2.Disable();
}

void LoginWindow::Label4_Click() {
  const Message question{"提示：" + std::string(kLineBreak) + "确定要退出【青锋擂台】吗？", "提示",
                         MessageIcon::Question, MessageButtons::YesNo};
  if (ShowMessageBox(question, this) == MessageResult::Yes) Timer1.Enable();
}

void LoginWindow::Timer1_Timer() {
  // Runs until the program ends; the top edge stays in place.
  constexpr int kStep = 10;
  if (height() >= kStep) {
    resize(width(), height() - kStep);
  } else if (onEnd) {
    onEnd();
  }
}

void LoginWindow::Label8_Click() { c_.Check1->setChecked(!c_.Check1->isChecked()); }

void LoginWindow::paintEvent(QPaintEvent* event) { painting_.Paint(*event); }

void LoginWindow::PaintPicture(QPainter& painter) const {
  painter.fillRect(rect(), Qt::black);
  painter.drawImage(QPoint(0, 0), picture_);
  // A plaque that exists only for its text is not seen without it.
  const std::pair<const CaptionLabel*, const QImage*> plaques[] = {{c_.Label6, &startPlaque_},
                                                                   {c_.Label3, &hintPlaque_}};
  for (const auto& [label, plaque] : plaques) {
    if (label->isVisible()) painter.drawImage(PlaqueBehind(*label, plaque->size()), *plaque);
  }
}

bool LoginWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move) update();
  return QWidget::eventFilter(watched, event);
}

void LoginWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) Form_MouseDown(event->globalPosition());
}

void LoginWindow::Form_MouseDown(QPointF globalPress) { drag_.Start(globalPress); }

void LoginWindow::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  QWidget* under = childAt(event->position().toPoint());
  if (under == c_.Label4 || under == c_.Label6) {
    SetColour(*under, kRed);
  } else if (!under) {
    SetColour(*c_.Label4, kWhite);  // Form_MouseMove
    SetColour(*c_.Label6, kWhite);
  }
}

}  // namespace qf

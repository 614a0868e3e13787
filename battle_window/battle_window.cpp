/*
 * Draws the battle display into an image in layers and repaints only what changed. base_ holds the
 * picture with the frame over it; Redraw has hud_ compose a display list, compares it with the one
 * shown last and rebuilds the differing rectangles of back_ from base_. Painting comes later, when
 * Qt delivers the paint event, and takes overlay_ if there is one, else back_. The comparison
 * holds only while shown_ describes back_ and base_ is unchanged, so what breaks this sets
 * drawAll_, which Redraw clears.
 */
#include "battle_window/battle_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "graphics/drawing_start.h"
#include "graphics/paint_png.h"
#include "platform/qt/screen_place.h"

namespace qf {

namespace {

// The labels' design: place, font, colour and alignment. A label without a
// size is sized to its caption.
struct LabelDesign {
  LabelId id;
  QRect place;
  const char* family;
  int pixelSize;
  QRgb colour;
  Qt::Alignment alignment;
  bool sizedToText;
};

constexpr QRgb kBlack = 0xFF000000, kRed = 0xFFFF0000, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00, kWhite = 0xFFFFFFFF;

// Pixel sizes of the point sizes at 96 dpi: 14.25 pt → 19, 42 pt → 56,
// 21.75 pt → 29, the system's 9 pt → 12.
const LabelDesign kLabels[] = {
    {LabelId::Label1, {16, 16, 111, 19}, "楷体", 19, kBlack, Qt::AlignLeft, false},
    {LabelId::Label2, {880, 16, 111, 19}, "楷体", 19, kBlack, Qt::AlignRight, false},
    {LabelId::Label13, {16, 485, 0, 0}, "宋体", 12, kRed, Qt::AlignLeft, true},
    {LabelId::Label14, {454, 24, 105, 57}, "楷体", 56, kBlue, Qt::AlignHCenter, false},
    {LabelId::Label18, {16, 468, 0, 0}, "宋体", 12, kYellow, Qt::AlignLeft, true},
    {LabelId::CloseX, {976, 5, 29, 29}, "宋体", 29, kWhite, Qt::AlignLeft, true},
};

// An id without an entry gets the first design, Label1's.
const LabelDesign& Design(LabelId id) {
  for (const LabelDesign& d : kLabels) {
    if (d.id == id) return d;
  }
  return kLabels[0];
}

// Used unchecked as an index into labels_, so the values of LabelId must stay below its size, 6.
std::size_t Index(LabelId id) { return static_cast<std::size_t>(id); }

}  // namespace

BattleWindow::BattleWindow(const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      back_(kWidth, kHeight, QImage::Format_RGB32),
      hud_(programFolder),
      painting_(*this,
                [this](QPainter& painter) { painter.drawImage(QPoint(0, 0), overlay_.isNull() ? back_ : overlay_); }) {
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  back_.fill(Qt::black);
  for (const LabelDesign& d : kLabels) {
    auto* label = new CaptionLabel(this);
    QFont font(QString::fromUtf8(d.family));
    font.setPixelSize(d.pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(d.colour));
    label->setPalette(palette);
    label->setAlignment(d.alignment | Qt::AlignTop);
    label->setGeometry(d.place);
    label->hide();
    labels_[Index(d.id)] = label;
  }
  PlaceAtScreenCentre(*this);
}

CaptionLabel& BattleWindow::Label(LabelId id) { return *labels_[Index(id)]; }

void BattleWindow::ShowLabel(LabelId id, const LabelState& state) {
  CaptionLabel& label = Label(id);
  label.setText(QString::fromStdString(state.Caption));
  // Needs the new text in place first. Label13, for example, starts as 0 × 0 at (16, 485) and
  // grows from that corner.
  if (Design(id).sizedToText) label.adjustSize();
  label.setVisible(state.Visible);
}

void BattleWindow::SetBackground(const QString& path) {
  const QImage picture = ReadPicture(path, kDisplayRect.size());
  // MakeBase would take a null picture as plain black, so the check is what keeps the earlier one.
  if (!picture.isNull()) MakeBase(picture);
}

// A non-const window picks this overload even for reading, which costs a full redraw.
QImage& BattleWindow::BackImage() {
  drawAll_ = true;
  return back_;
}

void BattleWindow::MakeBase(const QImage& picture) {
  if (base_.isNull()) base_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
  base_.fill(Qt::black);
  // The temporary painter ends with this statement, leaving base_ free for the painter in
  // FrameBase.
  if (!picture.isNull()) QPainter(&base_).drawImage(QPoint(0, 0), picture);
  // The fill has wiped any earlier frame; if FrameBase cannot read it now, Redraw tries again.
  baseFramed_ = false;
  drawAll_ = true;
  FrameBase();
}

void BattleWindow::FrameBase() {
  const QImage frame = hud_.Frame();
  if (frame.isNull()) return;
  QPainter(&base_).drawImage(QPoint(0, 0), frame);
  baseFramed_ = true;
  drawAll_ = true;
}

void BattleWindow::Redraw(Battle& b) {
  // The frame is read when the base is made, and looked for again at every
  // redraw while it cannot be read.
  if (base_.isNull()) {
    MakeBase(QImage());
  } else if (!baseFramed_) {
    FrameBase();
  }
  StartDrawing();
  next_.clear();
  hud_.Compose(b, next_);
  // After ForgetDisplay shown_ is empty, and a comparison alone would miss the old items still in
  // back_.
  repainted_ = drawAll_ ? std::vector<QRect>{rect()} : ChangedRects(shown_, next_);
  Recompose(back_, base_, next_, repainted_);
  // next_ takes the outdated list, which the next Redraw clears before composing.
  std::swap(shown_, next_);
  drawAll_ = false;
  for (const QRect& r : repainted_) update(r & rect());
}

QRegion BattleWindow::Repainted() const {
  QRegion region;
  for (const QRect& r : repainted_) region += r & rect();
  return region;
}

void BattleWindow::ForgetDisplay() {
  hud_.Forget();
  shown_ = {};
  next_ = {};
  repainted_ = {};
  drawAll_ = true;
}

void BattleWindow::ShowOverlay(const QImage& picture) {
  overlay_ = picture;
  update();
}

void BattleWindow::EndOverlay() {
  // Without an overlay there is nothing to uncover, so a needless repaint of the whole window is
  // spared.
  if (overlay_.isNull()) return;
  overlay_ = QImage();
  update();
}

void BattleWindow::paintEvent(QPaintEvent* event) { painting_.Paint(*event); }

void BattleWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (onMouseDown) onMouseDown(*event);
}

void BattleWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (onUnload) onUnload();
  // With the start window hidden, a battle window closed by the system would
  // leave the game running with no window: the game ends instead.
  QCoreApplication::quit();
}

}  // namespace qf

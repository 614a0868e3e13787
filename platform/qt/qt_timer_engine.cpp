#include "platform/qt/qt_timer_engine.h"

#include <QTimer>

namespace qf {

QtTimerEngine::~QtTimerEngine() {
  for (auto& [timer, qtimer] : running_) delete qtimer;
}

void QtTimerEngine::Start(Timer& timer) {
  QTimer*& qtimer = running_[&timer];
  if (!qtimer) {
    qtimer = new QTimer;
    qtimer->setTimerType(Qt::PreciseTimer);
    QObject::connect(qtimer, &QTimer::timeout, [&timer] { timer.Tick(); });
  }
  // Qt fires timers that are due together in the order of their due times, so
  // timers armed one after another with the same interval tick in arm order.
  qtimer->start(timer.Interval());
}

void QtTimerEngine::Stop(Timer& timer) {
  const auto it = running_.find(&timer);
  if (it == running_.end()) return;
  it->second->stop();
  // Usually called from the timer's own handler, inside its timeout signal.
  it->second->deleteLater();
  running_.erase(it);
}

bool QtTimerEngine::Running(const Timer& timer) const {
  const auto it = running_.find(&timer);
  return it != running_.end() && it->second->isActive();
}

}  // namespace qf

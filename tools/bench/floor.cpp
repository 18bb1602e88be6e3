// The floor of the benchmark: what any Qt program must cost to do what the game's window does,
// with nothing of the game in it (it links Qt alone).
//
// Usage: zibo_floor --startup    shows an empty window of the options panel's size; prints the
//                                monotonic clock at main's entry and when it has been painted
//        zibo_floor --floor S P  a window of the small maze's size that paints ten 32 × 32
//                                blocks anew every P ms for S seconds, then idles S seconds;
//                                prints what each phase cost

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "QtWaits.h"
#include "Usage.h"

namespace {

using bench::PaintSpy;
using bench::RunFor;
using bench::Usage;

int Startup(int argc, char** argv) {
    const std::int64_t entered = bench::NowUs();
    QApplication app(argc, argv);
    PaintSpy spy;
    QWidget window;
    window.resize(513, 336); // the panel's client size, 7695 × 5040 twips at 96 dpi
    window.installEventFilter(&spy);
    window.show();
    QTimer::singleShot(10'000, &spy.loop, &QEventLoop::quit); // give up some time
    if (!spy.painted) {
        spy.loop.exec();
    }
    QCoreApplication::processEvents(); // let the paint that was seen finish and flush
    std::printf("%lld %lld %d\n", static_cast<long long>(entered),
                static_cast<long long>(bench::NowUs()), spy.painted ? 1 : 0);
    return spy.painted ? 0 : 1;
}

// A window that shows an image and, every period, paints ten of its blocks anew.
class FloorWindow : public QWidget {
  public:
    FloorWindow() : image_(768, 576, QImage::Format_RGB32) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(image_.size());
        image_.fill(Qt::black);
    }
    void Step() {
        ++step_;
        QRegion region;
        QPainter painter(&image_);
        for (int i = 0; i < 10; ++i) {
            const QRect block(((step_ + i * 7) % 24) * 32, ((i * 5) % 18) * 32, 32, 32);
            painter.fillRect(block, QColor::fromHsv((step_ * 13 + i * 30) % 360, 200, 200));
            region += block;
        }
        update(region);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& r : event->region()) {
            painter.drawImage(r.topLeft(), image_, r);
        }
    }

  private:
    QImage image_;
    int step_ = 0;
};

void PrintPhase(const char* name, const bench::Rates& r) {
    std::printf("phase %s %.6f %.6f %.6f %.6f %.6f %.6f\n", name, r.seconds, r.cpu, r.wakeUps,
                r.beyondAudio, r.threadCpu, r.threadWakeUps);
    std::fflush(stdout);
}

int Floor(int argc, char** argv) {
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const int period = argc > 3 ? std::max(1, std::atoi(argv[3])) : 71;
    QApplication app(argc, argv);
    FloorWindow window;
    window.show();
    RunFor(500);
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &window, &FloorWindow::Step);
    timer.start(period);
    Usage from = bench::ReadUsage();
    RunFor(seconds * 1000);
    PrintPhase("playing", bench::Between(from, bench::ReadUsage()));
    timer.stop();
    RunFor(200);
    from = bench::ReadUsage();
    RunFor(seconds * 1000);
    PrintPhase("idle", bench::Between(from, bench::ReadUsage()));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::strcmp(argv[1], "--startup") == 0) {
        return Startup(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0) {
        return Floor(argc, argv);
    }
    std::fprintf(stderr, "usage: zibo_floor --startup | --floor SECONDS PERIOD_MS\n");
    return 2;
}

#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <type_traits>

namespace velmora::test {

// Runs `handeln` on the modal box of that kind as soon as it is the one open on top; the box
// blocks the test until then. Boxes of other kinds on the way are left alone.
template <class Box = QWidget>
void sobald_offen(std::type_identity_t<std::function<void(Box&)>> handeln) {
    auto* wiederholen = new QTimer;
    wiederholen->setInterval(0);
    QObject::connect(wiederholen, &QTimer::timeout, [wiederholen, handeln] {
        if (auto* box = qobject_cast<Box*>(QApplication::activeModalWidget())) {
            wiederholen->stop();
            wiederholen->deleteLater();
            handeln(*box);
        }
    });
    wiederholen->start();
}

} // namespace velmora::test

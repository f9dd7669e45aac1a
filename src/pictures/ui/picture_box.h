#pragma once

#include <QImage>
#include <QWidget>

namespace velmora {

// A picture box: holds the picture as loaded, and separately what was drawn on it (the fitted
// copy), so that drawing never changes the held picture.
class Bildfeld : public QWidget {
  public:
    explicit Bildfeld(QWidget* eltern);

    const QImage& bild() const { return bild_; }
    void bild_setzen(const QImage& bild);

  private:
    QImage bild_;
};

} // namespace velmora

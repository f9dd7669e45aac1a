#pragma once

#include <QLabel>
#include <QTextLayout>

namespace velmora {

// A label whose lines break between words and, where a word is wider than the label, inside the
// word, so that a long search word is shown whole instead of being cut at the edge. The text
// stands at the bottom of the label, next to the list below it.
class Umbruchlabel : public QLabel {
  public:
    using QLabel::QLabel;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* ereignis) override;

  private:
    // Lays the text out in lines of `breite` pixels; gives the height they take.
    qreal setzen(QTextLayout& satz, int breite) const;
};

} // namespace velmora

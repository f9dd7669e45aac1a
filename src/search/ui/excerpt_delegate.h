#pragma once

#include <QStyledItemDelegate>

namespace velmora {

// Draws an excerpt with the found words in bold on a light marker, cut with "…" where the column
// ends. The words are bold as well as marked, so that the mark is not told by its colour alone.
class Auszugsdarstellung : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace velmora

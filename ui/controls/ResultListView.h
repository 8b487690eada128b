// The result list on screen: a list view over a table's rows with the selection and
// scrolling the lookup logic relies on. Only the user's own selections raise
// selectedByUser; selectRow and setTopRow never do. A screen reader hears the current
// row whenever the list takes the focus.
#pragma once

#include "core/ResultList.h"
#include "core/TypeAhead.h"
#include "ui/controls/TableRowsModel.h"

#include <QListView>
#include <optional>

namespace skyvarna {

class RowDelegate;

class ResultListView : public QListView, public ResultList
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 13;

    explicit ResultListView(QWidget* parent = nullptr);

    /// Rows that fit wholly inside the frame.
    int visibleRows() const;

    int rowCount() const { return model_.table().count(); }
    /// Index of the first visible row.
    int topRow() const;
    std::string_view rowText(int index) const override { return model_.table().row(index); }
    const Table& table() const override { return model_.table(); }
    int selectedRow() const override { return selected_; }
    void selectRow(int index) override;
    void setTopRow(int index) override;
    void replaceRows(const Table& table) override;
    void beginUpdate() override { setUpdatesEnabled(false); }
    void endUpdate() override { setUpdatesEnabled(true); }

signals:
    /// The user made a row current: a click (also on the current row), a navigation
    /// key, or the type-ahead.
    void selectedByUser();
    /// A double-click in the list; its first click has already selected the row.
    void doubleClickedByUser();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void updateGeometries() override;

private:
    int lastTopRow() const;
    int rowAt(const QPoint& position) const;
    /// Selects `index` as the user's choice and raises selectedByUser.
    void chooseRow(int index);
    /// Where a navigation key moves the current row; nothing for any other key.
    std::optional<int> navigationTarget(int key) const;
    /// Each character goes through the type-ahead, as if typed one by one `at`.
    void typeText(const QString& text, TypeAhead::Time at);
    void typeByte(char byte, TypeAhead::Time at);
    /// Tells a screen reader that the focus is on the current row.
    void presentCurrentRow();

    TableRowsModel model_;
    RowDelegate* const delegate_;
    TypeAhead typeAhead_;
    /// The time of the last key press: an input method's text, which comes without a
    /// time of its own, counts as typed with it.
    TypeAhead::Time lastKeyAt_{};
    int selected_ = -1;
};

} // namespace skyvarna

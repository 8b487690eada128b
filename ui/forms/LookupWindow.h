// The lookup window: search box, result list, detail line, mode buttons, menu and the
// banner strip, each event bound to the lookup logic that handles it.
#pragma once

#include "core/LookupModes.h"
#include "core/PrefixSearch.h"
#include "core/ReferenceTables.h"
#include "core/WebLinks.h"
#include "ui/controls/ControlAdapters.h"

#include <QMainWindow>
#include <optional>
#include <string>
#include <string_view>

class QAction;
class QFrame;
class QMenu;

namespace skyvarna {

class ClickablePicture;
class EditBox;
class PushButton;
class ResultListView;
class AboutWindow;

class LookupWindow : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kClientWidth = 534;
    static constexpr int kClientHeight = 379;

    /// `open` takes every web address the window and its About window open: the browser
    /// launcher, or a recorder in tests. An address that no browser opens is reported
    /// in a message box over the window.
    LookupWindow(const ReferenceTables& tables, OpenAddress open, QWidget* parent = nullptr);
    ~LookupWindow() override;

    /// The About window, which "About.." shows modally: made hidden when first asked
    /// for, and kept until this window goes.
    AboutWindow& aboutWindow();

    /// Brings the window forward, showing it first if it is not yet shown, with `text`
    /// typed into the emptied search box: in `mode`, chosen first as its button chooses
    /// it, or else in the mode the window shows.
    void showTyped(std::optional<Mode> mode, const std::string& text);

protected:
    void showEvent(QShowEvent* event) override;
    /// The key-down handlers of the search box and the result list; they never use up
    /// the key.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildBanners();
    void buildMenu();
    void setTabOrders();
    void bindEvents();

    void windowShown();
    void searchTextChanged(std::string_view text) { search_.searchTextChanged(text); }
    void searchBoxKeyPressed(int key);
    void rowClicked() { search_.rowClicked(); }
    void rowDoubleClicked() { links_.rowDoubleClicked(); }
    void resultListKeyPressed(int key);
    void exitProgram() { close(); }
    void showByCode() { switchMode(Mode::ByCode); }
    void showByName() { switchMode(Mode::ByName); }
    void showAirlines() { switchMode(Mode::Airline); }
    void switchMode(Mode mode);
    void openAirlineSite() { links_.openAirlineSite(); }
    void openHullway() { links_.openHullway(); }
    void openKeelnet() { links_.openKeelnet(); }
    void openSeavox() { links_.openSeavox(); }
    void showAbout();

    // The three tables, for as long as the window lives.
    const ReferenceTables tables_;
    const OpenAddress open_;
    AboutWindow* about_ = nullptr;

    QWidget* const client_;
    ResultListView* const resultList;
    EditBox* const searchBox;
    EditBox* const detailLine;
    PushButton* const exitButton;
    PushButton* const byCodeButton;
    PushButton* const byNameButton;
    PushButton* const airlinesButton;
    PushButton* const gotoUrlButton;
    QFrame* const bannerStrip;
    QFrame* const hullwayFrame;
    ClickablePicture* const hullwayBanner;
    QFrame* const keelnetFrame;
    ClickablePicture* const keelnetBanner;
    QFrame* const seavoxFrame;
    ClickablePicture* const seavoxBanner;
    QMenu* airportsMenu = nullptr;
    QAction* byCodeItem = nullptr;
    QAction* byNameItem = nullptr;
    QAction* separator = nullptr;
    QAction* exitItem = nullptr;
    QAction* airlinesItem = nullptr;
    QAction* aboutItem = nullptr;

    // What the lookup logic sees of the controls.
    LineEditTextBox searchText_;
    LineEditTextBox detailText_;
    PushButtonState byCodeState_;
    PushButtonState byNameState_;
    PushButtonState airlinesState_;
    PushButtonState gotoUrlState_;
    PrefixSearch search_;
    LookupModes modes_;
    WebLinks links_;
};

} // namespace skyvarna

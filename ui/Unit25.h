// The lookup window: search box, result list, detail line, mode buttons, menu and the
// banner strip, each event bound to the lookup logic that handles it.
#pragma once

#include "core/LookupModes.h"
#include "core/PrefixSearch.h"
#include "core/ReferenceTables.h"
#include "core/WebLinks.h"
#include "ui/ControlAdapters.h"

#include <QMainWindow>
#include <string_view>

class QAction;
class QFrame;
class QMenu;

namespace skyvarna {

class ClickablePicture;
class EditBox;
class PushButton;
class ResultListView;
class TForm1;

class TAirportForm : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kClientWidth = 534;
    static constexpr int kClientHeight = 379;

    /// `open` takes every web address the window and its About window open: the browser
    /// launcher, or a recorder in tests. An address that no browser opens is reported
    /// in a message box over the window.
    TAirportForm(const ReferenceTables& tables, OpenAddress open, QWidget* parent = nullptr);
    ~TAirportForm() override;

    /// The About window, which "About.." shows modally: made hidden when first asked
    /// for, and kept until this window goes.
    TForm1& aboutWindow();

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

    void FormShow() { modes_.FormShow(); }
    void Edit1Change(std::string_view text) { search_.Edit1Change(text); }
    void Edit1KeyDown(int key);
    void ListBox1Click() { search_.ListBox1Click(); }
    void ListBox1DblClick() { links_.ListBox1DblClick(); }
    void ListBox1KeyDown(int key);
    void Button1Click() { close(); }
    void Button2Click() { modes_.Button2Click(); }
    void Button3Click() { modes_.Button3Click(); }
    void Button4Click() { modes_.Button4Click(); }
    void Button5Click() { links_.Button5Click(); }
    void Image1Click() { links_.Image1Click(); }
    void Image2Click() { links_.Image2Click(); }
    void Image3Click() { links_.Image3Click(); }
    void SearchbyAbbreviation1Click() { modes_.SearchbyAbbreviation1Click(); }
    void SearchbyName1Click() { modes_.SearchbyName1Click(); }
    void Exit1Click() { Button1Click(); }
    void WorldAirportsWebsites1Click() { modes_.WorldAirportsWebsites1Click(); }
    void AirportsAZ1Click();

    // The hidden list boxes that hold the tables: ListBox2 the name table, ListBox3 the
    // code table, ListBox4 the airline table.
    const ReferenceTables tables_;
    const OpenAddress open_;
    TForm1* about_ = nullptr;

    QWidget* const client_;
    ResultListView* const ListBox1;
    EditBox* const Edit1;
    EditBox* const Edit2;
    PushButton* const Button1;
    PushButton* const Button2;
    PushButton* const Button3;
    PushButton* const Button4;
    PushButton* const Button5;
    QFrame* const Panel4;
    QFrame* const Panel5;
    ClickablePicture* const Image4;
    QFrame* const Panel6;
    ClickablePicture* const Image5;
    QFrame* const Panel7;
    ClickablePicture* const Image6;
    QMenu* AbbreviationsAZ1 = nullptr;
    QAction* SearchbyAbbreviation1 = nullptr;
    QAction* SearchbyName1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* WorldAirportsWebsites1 = nullptr;
    QAction* AirportsAZ1 = nullptr;

    LineEditTextBox searchBox_;
    LineEditTextBox detailLine_;
    PushButtonState button2State_;
    PushButtonState button3State_;
    PushButtonState button4State_;
    PushButtonState button5State_;
    PrefixSearch search_;
    LookupModes modes_;
    WebLinks links_;
};

} // namespace skyvarna

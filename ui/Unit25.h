// The lookup window: search box, result list, detail line, mode buttons, menu and the
// banner strip, each event bound to the lookup logic that handles it.
#pragma once

#include "ControlAdapters.h"
#include "LookupModes.h"
#include "PrefixSearch.h"
#include "ReferenceTables.h"
#include "WebLinks.h"

#include <QMainWindow>

class QAction;
class TForm1;

class QFrame;
class QLineEdit;
class QMenu;

namespace skyvarna {
class EditBox;
class ClickablePicture;
class PushButton;
class ResultListView;
} // namespace skyvarna

class TAirportForm : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int kClientWidth = 534;
    static constexpr int kClientHeight = 379;

    /// `open` takes every web address the window opens: the browser launcher, or a
    /// recorder in tests.
    TAirportForm(const skyvarna::ReferenceTables& tables, skyvarna::OpenAddress open,
                 QWidget* parent = nullptr);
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
    void Edit1Change() { search_.Edit1Change(); }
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
    const skyvarna::ReferenceTables tables_;
    const skyvarna::OpenAddress open_;
    TForm1* about_ = nullptr;

    QWidget* const client_;
    skyvarna::ResultListView* const ListBox1;
    skyvarna::EditBox* const Edit1;
    skyvarna::EditBox* const Edit2;
    skyvarna::PushButton* const Button1;
    skyvarna::PushButton* const Button2;
    skyvarna::PushButton* const Button3;
    skyvarna::PushButton* const Button4;
    skyvarna::PushButton* const Button5;
    QFrame* const Panel4;
    QFrame* const Panel5;
    skyvarna::ClickablePicture* const Image4;
    QFrame* const Panel6;
    skyvarna::ClickablePicture* const Image5;
    QFrame* const Panel7;
    skyvarna::ClickablePicture* const Image6;
    QMenu* AbbreviationsAZ1 = nullptr;
    QAction* SearchbyAbbreviation1 = nullptr;
    QAction* SearchbyName1 = nullptr;
    QAction* N1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* WorldAirportsWebsites1 = nullptr;
    QAction* AirportsAZ1 = nullptr;

    skyvarna::LineEditTextBox searchBox_;
    skyvarna::LineEditTextBox detailLine_;
    skyvarna::PushButtonState button2State_;
    skyvarna::PushButtonState button3State_;
    skyvarna::PushButtonState button4State_;
    skyvarna::PushButtonState button5State_;
    skyvarna::PrefixSearch search_;
    skyvarna::LookupModes modes_;
    skyvarna::WebLinks links_;
};

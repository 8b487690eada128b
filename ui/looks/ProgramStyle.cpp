// The overflow icon made on first use.
#include "ui/looks/ProgramStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace skyvarna {

namespace {

// Asks the style for the icon the first time anything about it is needed.
class DeferredIconEngine : public QIconEngine
{
public:
    DeferredIconEngine(QPointer<const QStyle> style, QStyle::StandardPixmap which,
                       QPointer<const QWidget> widget)
        : style_(std::move(style)), which_(which), widget_(std::move(widget))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // `size` is in device pixels already, as QIcon::pixmap hands it over.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("skyvarna-deferred"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (!icon_)
            icon_ = style_ ? style_->standardIcon(which_, nullptr, widget_.data()) : QIcon();
        return *icon_;
    }

    const QPointer<const QStyle> style_;
    const QStyle::StandardPixmap which_;
    const QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

} // namespace

ProgramStyle::ProgramStyle() = default;

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    // An option would have to outlive the call to be used later; the menu bar gives none.
    if (icon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new DeferredIconEngine(QPointer<const QStyle>(baseStyle()), icon, widget));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace skyvarna

// SPDX-License-Identifier: MIT
#include "BoardAccessible.h"

#include "BoardWidget.h"
#include "PositionDescription.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

namespace {

// Gives a board widget its accessible interface and announces when the position in words has
// changed. Qt calls MakeBoardAccessible for the interface, which enters itself in Interfaces();
// BoardDrawn looks the board up there and queues a Refresh, which compares the description with
// the last one announced. The map does not own the interfaces: each takes its entry out when it is
// destroyed.
class TBoardAccessible;

// The boards that assistive technology has asked about, with their interfaces.
QHash<const QObject*, TBoardAccessible*>& Interfaces() {
    static QHash<const QObject*, TBoardAccessible*> Known;
    return Known;
}

class TBoardAccessible : public QAccessibleWidget {
public:
    // Announced starts as the present description, so the first refresh is silent unless the
    // position has changed since.
    explicit TBoardAccessible(TBoardWidget* Board)
        : QAccessibleWidget(Board, QAccessible::Canvas), Key(Board), Announced(Description()) {
        Interfaces().insert(Key, this);
    }
    ~TBoardAccessible() override { Interfaces().remove(Key); }
    TBoardAccessible(const TBoardAccessible&) = delete;
    TBoardAccessible& operator=(const TBoardAccessible&) = delete;

    QString text(QAccessible::Text Which) const override {
        if (Which == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QStringLiteral("Board");
        if (Which == QAccessible::Description)
            return Description();
        return QAccessibleWidget::text(Which);
    }

    // Asks for a look at the description once the event loop comes round; several drawings in
    // one handler give one announcement of where they ended.
    void ScheduleRefresh() {
        if (RefreshPending)
            return;
        RefreshPending = true;
        // The lambda takes the key and not `this`: the interface may be gone when the call comes
        // round, and the lookup then gives null.
        const QObject* Board = Key;
        QMetaObject::invokeMethod(
            widget(),
            [Board] {
                if (TBoardAccessible* Self = Interfaces().value(Board))
                    Self->Refresh();
            },
            Qt::QueuedConnection);
    }

private:
    QString Description() const {
        const TGame* Game = static_cast<const TBoardWidget*>(widget())->CurrentGame();
        return Game ? QString::fromStdString(DescribePosition(*Game)) : QString();
    }

    void Refresh() {
        // Cleared before the early return and the event, so that the next drawing can queue a
        // refresh again.
        RefreshPending = false;
        QString Now = Description();
        if (Now == Announced)
            return;
        Announced = std::move(Now);
        QAccessibleEvent Event(widget(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&Event);
    }

    // Used only to look up the map and not dereferenced, so it still serves when the widget is
    // being destroyed.
    const QObject* Key;
    QString Announced;
    bool RefreshPending = false;
};

QAccessibleInterface* MakeBoardAccessible(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String(TBoardWidget::staticMetaObject.className()))
        if (auto* Board = qobject_cast<TBoardWidget*>(Object))
            return new TBoardAccessible(Board);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void InstallBoardAccessible() {
    static const bool Installed = [] {
        QAccessible::installFactory(MakeBoardAccessible);
        return true;
    }();
    (void)Installed;
}

void BoardDrawn(TBoardWidget& Board) {
    if (TBoardAccessible* Interface = Interfaces().value(&Board))
        Interface->ScheduleRefresh();
}

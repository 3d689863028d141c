// SPDX-License-Identifier: MIT
#include "WindowAccessible.h"

#include "Game.h"
#include "MainForm.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <cstdint>
#include <limits>

namespace {

// Describes the main window to assistive technology through a factory that Qt asks, by class name,
// for an object's accessible interface. The factory answers for the main window, for plain frames
// directly in it and for score labels; null for the rest leaves them to other factories. A score
// label gets this class, which keeps no copy of the score: each query reads the label's current
// text. Building a score label installs the factory.
class TScoreLabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TScoreLabelAccessible(TScoreLabel* Label)
        : QAccessibleWidget(Label, QAccessible::StaticText) {}

    QString text(QAccessible::Text Which) const override {
        if (Which == QAccessible::Name)
            return Label()->ScoreName() + QStringLiteral(": ") + Label()->text();
        if (Which == QAccessible::Value)
            return Label()->text();
        return QAccessibleWidget::text(Which);
    }
    QAccessible::State state() const override {
        QAccessible::State State = QAccessibleWidget::state();
        // Goes with setCurrentValue, which ignores what a client sends: the score can be read but
        // not set.
        State.readOnly = true;
        return State;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        // Qt reaches the value interface only through this cast. The static_cast has to come
        // before the pointer turns into void*, since the second base may lie at another address
        // than the object's start.
        if (Type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    // Text that is not a number, such as that of an empty label, gives 0.
    QVariant currentValue() const override { return Label()->text().toInt(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return int{MaxScore}; }
    // Stored scores may be negative.
    QVariant minimumValue() const override { return int{std::numeric_limits<std::int16_t>::min()}; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const TScoreLabel* Label() const { return static_cast<const TScoreLabel*>(widget()); }
};

QAccessibleInterface* MakeWindowAccessible(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String(TMainForm::staticMetaObject.className()) &&
        Object->isWidgetType()) {
        auto* Window = static_cast<QWidget*>(Object);
        // The caption says whose turn it is: a listener hears it change.
        QObject::connect(Window, &QWidget::windowTitleChanged, Window, [Window] {
            QAccessibleEvent Event(Window, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&Event);
        });
        return new QAccessibleWidget(Window, QAccessible::Window);
    }
    // The window's two panels only hold the board and the commands: plain panes, not frames of
    // their own.
    if (ClassName == QLatin1String("QFrame") &&
        qobject_cast<TMainForm*>(Object->parent()) != nullptr)
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Pane);
    if (ClassName == QLatin1String(TScoreLabel::staticMetaObject.className()))
        if (auto* Label = qobject_cast<TScoreLabel*>(Object))
            return new TScoreLabelAccessible(Label);
    return nullptr;
}

} // namespace

TScoreLabel::TScoreLabel(QWidget* Parent) : QLabel(Parent) {
    InstallWindowAccessible();
}

void InstallWindowAccessible() {
    // The initializer of a static local runs once, at the first call, so further score labels
    // install nothing more.
    static const bool Installed = [] {
        QAccessible::installFactory(MakeWindowAccessible);
        return true;
    }();
    (void)Installed;
}

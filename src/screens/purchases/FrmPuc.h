#pragma once

#include <QDialog>
#include <QList>

class QAbstractButton;
class QFrame;

// "Puc": a frame of eight buttons laid out from one template when the window is shown, the first
// seven captioned with the production steps. The buttons do nothing yet and no menu opens the form.
class FrmPuc : public QDialog
{
    Q_OBJECT
public:
    explicit FrmPuc(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QFrame* Frame1;
    QList<QAbstractButton*> Command1;
};

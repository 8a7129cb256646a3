#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class MatrizBotones;

// "Conceptos de Cortesia": one light-yellow button per courtesy concept kept in the settings;
// `Cortesia()` is the caption pressed, empty when the window was closed without a choice.
class dlgCortesiaNombres : public QDialog
{
    Q_OBJECT
public:
    explicit dlgCortesiaNombres(QWidget* parent = nullptr);
    // Builds the buttons from these concepts (the settings' list when the dialog is shown).
    void cargar(const QStringList& conceptos);
    const QString& Cortesia() const { return m_cortesia; }
    MatrizBotones* matriz() const { return mtzCortesias; }

private:
    MatrizBotones* mtzCortesias;
    QString m_cortesia;
};

#pragma once

#include <QStringList>
#include <QWidget>

class FlexGrid;

// "Liquidacion de Nomina": a worksheet with one row per user and typed-number columns (days, fees,
// tips, commissions, extras, fines, insurance). It computes and saves nothing; every activation of
// the window fills it again from the users table.
class FrmNomina : public QWidget
{
    Q_OBJECT
public:
    explicit FrmNomina(QWidget* parent = nullptr);

    // The names of the users table, in alphabetical order.
    static QStringList nombres();
    // Whether the character may be appended to the cell's text: "0", the text and the character
    // joined must still read as a number.
    static bool aceptaCaracter(const QString& texto, QChar caracter);

    // Fills the grid: row 0 the titles, then one row per user.
    void llenar();

protected:
    void changeEvent(QEvent* e) override;

private:
    void MSFlexGrid1_KeyPress(int& KeyAscii);
    void MSFlexGrid1_KeyUp(int& KeyCode, int Shift);

    FlexGrid* MSFlexGrid1;
};

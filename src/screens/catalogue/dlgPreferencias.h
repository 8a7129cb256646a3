#pragma once

#include <QDialog>

class FlexGrid;
class QLabel;
class QLineEdit;

// The preference notes of a product together with those of its category, or of a category alone:
// a delete picture beside each note and a last line "Incluir uno Nuevo" that opens a box for a new
// one. Notes are written and deleted under the product's name when there is one, else under the
// category. The opener sets `producto` and `Categoria` before exec().
class dlgPreferencias : public QDialog
{
    Q_OBJECT
public:
    explicit dlgPreferencias(QWidget* parent = nullptr);

    QString producto;
    QString Categoria;

    static QString lineaNueva() { return QStringLiteral("Incluir uno Nuevo"); }

    // Refills the grid from the table and hides the box of a new note.
    void CargarPreferencias();

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;

private:
    QString dueno() const { return producto.isEmpty() ? Categoria : producto; }
    void clickGrid();
    void guardarNueva();

    QLabel* lblTitulo;
    FlexGrid* mfgPreferencias;
    QLineEdit* txtPreferencia;
};

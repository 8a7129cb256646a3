#pragma once

#include <QDialog>
#include <QStringList>

class BtnGeneral;
class FlexGridReport;
class QDateEdit;
class QPushButton;

// "Lista de correciones": the corrections log between two business dates in a report grid coloured
// by the kind of each row, with a colour legend, and the listed rows printed on the invoice printer.
// It reads only. The cash register opens it (modal) from its " Correcciones" button.
class FrmCorrecciones : public QDialog
{
    Q_OBJECT
public:
    explicit FrmCorrecciones(QWidget* parent = nullptr);

    // "Buscar": fills the grid with the rows of the two pickers' period.
    void Buscar();
    // "Imprimir": the listed rows, as the grid shows them, on the invoice printer.
    void Imprimir();
    // Paints a vertical grey gradient on a form, from RGB(180, 180, 180) at the top to black.
    static void Degradado(QWidget& forma);

    FlexGridReport* grid() const { return MSFlexGrid1; }
    QDateEdit* fechaInicial() const { return dtpFechaInicial; }
    QDateEdit* fechaFinal() const { return dtpFechaFinal; }
    // The cells of the grid's data rows, as shown.
    QList<QStringList> filasMostradas() const;

private:
    QDateEdit* dtpFechaInicial;
    QDateEdit* dtpFechaFinal;
    QPushButton* Command1;
    FlexGridReport* MSFlexGrid1;
    BtnGeneral* cmdImpricorreccion;
    BtnGeneral* ButtonSalir;
};

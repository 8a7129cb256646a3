#pragma once

#include "parties/DatosTercero.h"

#include <QDialog>

class BtnGeneral;
class QLabel;
class QLineEdit;
class QTableWidget;

// "Registro nuevo Convenio": the agreed prices of one party, one line per product with its value,
// edited in place and saved together.
class dlgAddListaPrecios : public QDialog
{
    Q_OBJECT
public:
    explicit dlgAddListaPrecios(int idTercero, QWidget* parent = nullptr);

    const DatosTercero& tercero() const { return m_tercero; }
    // The party's price lines into the grid.
    void CargarLista();
    // Puts the value box over the value of the line.
    void editarFila(int fila);
    // Enter in the value box: the value is written, and the box moves one line down (hidden on the last).
    void siguienteFila();
    // Saves every line, tells "Registro correcto" and closes.
    void guardar();

    QLabel* ldlDocumento;
    QLabel* lblDoctor;
    QTableWidget* msgListaPrecios;
    QLineEdit* txtValor;
    BtnGeneral* cmdGuardar;
    BtnGeneral* cmdCerrar;

private:
    void escribirValor();
    // The box's price when the box is open: true when the rule takes it (and the cell holds it);
    // otherwise the rule's message is shown and the box keeps the focus.
    bool valorAceptado();

    DatosTercero m_tercero;
};

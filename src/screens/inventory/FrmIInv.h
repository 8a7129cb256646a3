#pragma once

#include "inventory/panel/AsignacionListas.h"
#include "inventory/panel/HojaConteo.h"

#include <QHash>
#include <QWidget>

class BtnGeneral;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;

// "Inventario": the physical count of one inventory list and the assignment of ingredients to the
// lists. The sheet and its keys are HojaConteo's, the assignment AsignacionListas'; the screen
// paints them and runs the save.
class FrmIInv : public QWidget
{
    Q_OBJECT
public:
    explicit FrmIInv(QWidget* parent = nullptr);

    const HojaConteo& hoja() const { return m_hoja; }
    bool grabando() const { return m_grabando; }

    void VerRegistro();
    void Grabar();
    void Imprimir();
    void ListaInventario();
    void asignar(int fila, int columna);
    void editarFila(int fila);
    // Keys of the in-cell editor, as the platform's key code and text.
    void teclaEditor(int tecla, const QString& texto);

protected:
    // One count posting; a screen under test records the calls.
    virtual void registrar(const QString& codigo, double cantidad);
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construir();
    void cargarListas();
    void cargarHoja(int lista);
    void pintarHoja();
    void pintarFila(int fila);
    void sincronizarEditor(int filaAnterior);
    void pintarAsignacion();
    void ordenar(int columna);
    void habilitarComandos(bool si);
    int listaElegida() const;

    HojaConteo m_hoja;
    AsignacionListas m_asignacion;
    bool m_grabando = false;
    bool m_mostrandoFila = false; // the sheet is scrolling to the row whose count is asked
    // What the open day had moved of each item when the save began, by code.
    QHash<QString, double> m_movidoHoy;

    QLabel* Label1;
    QLabel* LabelCategoria;
    QComboBox* cmbCategorias;
    BtnGeneral* ButtonFiltro;
    BtnGeneral* ButtonConfiguracion;
    BtnGeneral* ButtonGrabar;
    BtnGeneral* ButtonImprimir;
    BtnGeneral* ButtonCerrar;
    QTableWidget* mshTablaRegistro;
    QTableWidget* mshTablaAsignacionLista;
    QLineEdit* txtPivote;
    QProgressBar* pgrProcesoGuardado;
};

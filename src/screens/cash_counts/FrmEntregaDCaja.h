#pragma once

#include "cash_counts/panel/ConteoEfectivo.h"

#include <QDialog>
#include <QVariant>

class BtnGeneral;
class FlexGrid;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class xcKeypad;

// "Inventario de Valores en Efectivo": the cashier picks each bill or coin with the arrow keys, the
// pointer or a touch, types how many there are, and registers the count: the first count of the
// business date, a shift handover approved by a second user's key, or a final count. A handover
// and a final count end the program so that the next user logs in. The count and its rules live in
// ConteoEfectivo; this screen only shows it.
class FrmEntregaDCaja : public QDialog
{
    Q_OBJECT
public:
    explicit FrmEntregaDCaja(QWidget* parent = nullptr);

    const ConteoEfectivo& conteo() const { return m_conteo; }
    bool entradaAbierta() const { return m_entrada; }

    void InicializarConteo();
    void ResaltarDenominacion();
    void AbrirEntrada();
    void ActualizarDenominacion();
    void MostrarDenominaciones();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    bool teclaClave(int tecla);
    bool teclaCantidad(QKeyEvent* evento);
    // A key of the on-screen keypad, for the quantity being entered.
    void teclaKeypad(const QVariant& tecla);
    void Command1_Click();
    void cmdRegistrar_Click();
    void cmdRegistroFinal_Click();
    void cmdHistorialEntregas_Click();
    // Stores the count; false, with the count kept on screen, when nothing was stored.
    bool guardar(ConteoEfectivo::Tipo tipo, const QString& aprueba);
    // A handover or a final count was stored: the user is told, and the program ends.
    void terminar(const QString& aprobador);
    // The grid of the lines counted, every row as tall as a key.
    void llenarGrid();

    ConteoEfectivo m_conteo;
    bool m_entrada = false;

    QFrame* Frame1 = nullptr;
    QList<QLabel*> Image1;
    QPushButton* Command1 = nullptr;
    QLineEdit* Txt = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    xcKeypad* kpdCantidad = nullptr;
    BtnGeneral* cmdCancelarCantidad = nullptr;
    FlexGrid* MSFlexGrid1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPlainTextEdit* txtObservaciones = nullptr;
    QLabel* lblTotalRegistrado = nullptr;
    BtnGeneral* cmdHistorialEntregas = nullptr;
    BtnGeneral* cmdParcial = nullptr;
    BtnGeneral* cmdRegistrar = nullptr;
    BtnGeneral* cmdRegistroFinal = nullptr;
    BtnGeneral* cmdCerrar = nullptr;
};

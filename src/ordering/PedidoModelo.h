#pragma once

#include "ordering/LineaPedido.h"
#include "ordering/ModoPedido.h"
#include "ordering/TotalesCuenta.h"
#include "orders/DatosCuenta.h"
#include "orders/clsAcompanamientos.h"
#include "orders/clsComandas.h"
#include "parties/DatosTercero.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

struct RegistroProducto;

// The account being taken on the order-taking screen, without widgets: its lines, the side dishes
// chosen for them, the lines picked for a move, customer, referrer, persons, discount and totals.
// Screens show it and call its operations; it tells them of every change by its signals, and asks
// its host for focus moves and the reset. Messages go through ModuleMsg.
class PedidoModelo : public QObject
{
    Q_OBJECT
public:
    // One row of the side-dish choice.
    struct OpcionAcompanamiento {
        double cantidad = 0.0; // per unit of the line
        QString nombre;
        qint64 codigo = 0;         // the side dish
        qint64 codigoProducto = 0; // the product of the line
    };

    explicit PedidoModelo(QObject* padre = nullptr);

    // ---- The account ----
    QString mesa() const { return m_mesa; }
    void setMesa(const QString& mesa) { m_mesa = mesa; }
    int modo() const { return m_modo; }
    void setModo(int modo) { m_modo = modo; }
    const DatosTercero& cliente() const { return m_cliente; }
    void setCliente(const DatosTercero& cliente);
    const DatosTercero& recomendador() const { return m_recomendador; }
    void setRecomendador(const DatosTercero& recomendador) { m_recomendador = recomendador; }
    int personas() const { return m_personas; }
    void setPersonas(int personas) { m_personas = personas; }
    double porcentajeDescuento() const { return m_descuento; }
    void setPorcentajeDescuento(double porcentaje);
    // What the customer and referrer panels show: name, telephone and address (the e-mail of an
    // assigned customer); name and document. Empty texts while the account has none.
    const QStringList& rotuloCliente() const { return m_rotuloCliente; }
    void setRotuloCliente(const QStringList& rotulo);
    const QStringList& rotuloRecomendador() const { return m_rotuloRecomendador; }
    void setRotuloRecomendador(const QStringList& rotulo);

    const QList<LineaPedido>& lineas() const { return m_lineas; }
    int cantidadLineas() const { return static_cast<int>(m_lineas.size()); }
    // Index of the line with that key; -1 when it is gone.
    int indiceDeFila(int fila) const;
    // What "Ver Detalle" shows of a line: its note, then each side dish chosen for it (stored, or
    // waiting for the save), its lines joined by CR LF.
    QString detalleVisible(int indice) const;

    // ---- Lines ----
    // Every line's quantity and value, and the account's value (the sum of the lines), stay within
    // the program's ceiling (NumeroTexto::topeValores), whichever way a line is added or changed: a
    // change that would pass it is refused with the ceiling's message and changes nothing.

    // Appends the line with a new key; returns its index, or -1 when refused for the ceiling.
    int agregarLinea(LineaPedido linea);
    // Sets the quantity and reprices the line. Refuses 0 or less and a value that is not finite
    // ("Cantidad no valida"), the ceiling as above, and the lowering of a stored line (that is
    // done with "Corregir").
    bool CambiarCantidadProducto(double cantidad, int indice);
    // A quantity as typed ("1,5"), read with the program's rule for quantities; a refusal is told
    // with its reason and changes nothing.
    bool CambiarCantidadTecleada(const QString& texto, int indice);
    // Asks the quantity with the number box, then as CambiarCantidadProducto.
    bool pedirCantidad(int indice, const QString& titulo);
    // Removes an unsaved line and its side dishes; a stored line is refused with the message.
    bool EliminarLinea(int indice);
    // Picks a line for a move to another table: the user needs "Trasladar Productos Comandas", the
    // quantity must round to 1 or more and a line is picked once.
    bool ElegirParaTraslado(int indice);
    bool estaElegida(int indice) const;
    // The picked lines (order id, product name, rounded quantity), in picking order.
    const QList<LineaComanda>& LineasTraslado() const { return m_traslado; }
    // The hint text listing the picks, empty while none.
    QString textoTraslado() const;
    // Sets the note, cut to what the store keeps. With the table map in view a stored line's note
    // is written to the store at once.
    void ComprometerNota(int indice, const QString& texto);
    // The one-letter commands of the product matrices: C (quantity of the last line), S, L and P
    // (focus, asked of the host) and R (the reset, asked of the host).
    void TeclaPedido(int codigoTecla);

    // ---- Side dishes ----
    // Opens the choice of the product's side dishes for the line at `indice`; false when the
    // product has none.
    bool AbrirAcompanamientos(int indice, const RegistroProducto& producto);
    bool opcionesAbiertas() const { return m_filaOpciones != 0; }
    const QList<OpcionAcompanamiento>& opciones() const { return m_opciones; }
    // Turns the quantities entered (one per option row; 0 skips the row) into side dishes of the
    // line that opened the choice, and closes it. Returns how many were added.
    int CargarAcompanamientos(const QList<double>& cantidades);
    void CerrarAcompanamientos();
    // The side dishes chosen, handed by reference to the save (which marks the recorded ones).
    QList<clsAcompanamientos>& acompanamientos() { return m_acompanamientos; }

    // ---- Loading, totals and reset ----
    // Loads every pending sale row of mesa() into an emptied model, with the account's customer,
    // referrer and persons, each line with its product's level prices; the totals follow.
    void CargarCuentaMesa();
    // The open lines as CargarCuentaMesa read them, for the save to tell what another station
    // changed since; nothing while the lines were not loaded from the store.
    const std::optional<QList<LineaComanda>>& lineasCargadas() const { return m_cargadas; }
    // Reprices the account: `propina` 0 or more is the tip given, below 0 asks for the suggested one.
    void CalculoTotalesCuenta(double propina = -1.0);
    const TotalesCuenta& totales() const { return m_totales; }
    // Empties the lines, picks, side dishes, open choice, discount and totals.
    void Vaciar();
    // Vaciar, and no account: no id, customer, referrer or persons.
    void Reiniciar();

    // ---- Conversion and price levels ----
    // The lines as order lines for the store, in order: quantities negated, the note cut to what the
    // store keeps, stored lines with their id and waiter, new lines with the waiter of `empleado`
    // (its user record) or else the logged-in user. A line that does not convert shows the error
    // and gives nothing.
    std::optional<QList<clsComandas>> ConvertirPedido(qint64 empleado) const;
    // Reprices every line at price level `lista` (0 the base price): a level price above 0 is
    // taken, 0 or less keeps the line; an unknown level price takes the base price. Totals follow.
    // False, and nothing changed, when the level would take the account past the ceiling.
    bool CambiarListaPrecio(int lista);
    int listaPrecio() const { return m_listaPrecio; }
    // True when some line has not been saved yet.
    bool hayLineasNuevas() const;

    // Height in twips of a grid row holding the note.
    static int altoFilaNota(const QString& nota);

signals:
    void lineasCambiadas();
    void totalesCambiados();
    void trasladoCambiado();
    void opcionesCambiadas();
    // 'S' the product matrix, 'L' the category matrix, 'P' the search box.
    void focoSolicitado(char destino);
    void reinicioSolicitado();
    void tercerosCambiados();

private:
    // CargarCuentaMesa's reads, into the model emptied for mesa().
    void leerCuentaMesa();
    bool valido(int indice) const { return indice >= 0 && indice < m_lineas.size(); }
    // Whether `lineas`, about to replace the account's, keep within the ceiling; a refusal is
    // told under `titulo`.
    static bool dentroDelTope(const QList<LineaPedido>& lineas, const QString& titulo);
    void avisarGuardada();

    QString m_mesa;
    int m_modo = ModoMesas;
    QList<LineaPedido> m_lineas;
    std::optional<QList<LineaComanda>> m_cargadas;
    int m_siguienteFila = 1;
    DatosTercero m_cliente;
    DatosTercero m_recomendador;
    int m_personas = 0;
    double m_descuento = 0.0;
    int m_listaPrecio = 0;
    QStringList m_rotuloCliente;
    QStringList m_rotuloRecomendador;
    TotalesCuenta m_totales;
    QList<LineaComanda> m_traslado;
    QList<int> m_filasTraslado;
    QList<clsAcompanamientos> m_acompanamientos;
    QList<OpcionAcompanamiento> m_opciones;
    int m_filaOpciones = 0;
};

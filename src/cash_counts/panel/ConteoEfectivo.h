#pragma once

#include <QList>
#include <QString>

// A count of the cash drawer by denomination of Colombian pesos, as the cash count screen keeps it:
// the picture chosen (three rows of bills and coins that the arrow keys follow), one line per
// denomination counted, highest first, and the total. It also stores the count, as a first count
// of the business date, a handover approved by a second user or a final count. Widget-free; the
// screen only shows it.
class ConteoEfectivo
{
public:
    static constexpr int kDenominaciones = 10;
    // Pesos of the denomination at that index: the bills 50.000 to 1.000 (0 to 5), then the coins
    // 500 to 50 (6 to 9).
    static int pesos(int indice);
    static bool esBillete(int indice) { return indice < 6; }

    enum class Flecha { Izquierda, Arriba, Derecha, Abajo };
    // The picture an arrow leads to: right and left run through all ten in a ring; up and down move
    // between the three rows (bills 0-2, bills 3-5, coins 6-9), wrapping around.
    static int destino(int indice, Flecha flecha);

    struct Linea {
        int pesos = 0;
        QString cantidadTexto; // as typed
        double cantidad = 0;
        double valor = 0; // cantidad x pesos, kept as a number
    };

    int seleccion() const { return m_seleccion; }
    void seleccionar(int indice);
    void mover(Flecha flecha);

    // A character typed into the quantity: digits, the thousands mark "." after a digit and one ",".
    // A count is whole: a "," or a misplaced "." is kept to be refused with a message on Enter
    // rather than dropped, which would turn "2,5" or "20.5" into another number.
    static bool teclaAceptada(const QString& texto, QChar tecla);

    enum class Cantidad { Rechazada, Agregada, Reemplazada };
    // The quantity typed for the selected denomination (blank counts as 0). A denomination already
    // counted has its line replaced, after telling the user so. A text that is not a number, a
    // negative quantity or one whose value passes the program's ceiling for amounts is refused
    // with its reason and changes nothing. Afterwards the 50.000 bill is selected again.
    Cantidad registrarCantidad(const QString& texto);

    const QList<Linea>& lineas() const { return m_lineas; }
    double total() const;
    // "$ " and the total as "###,###,###" ("$ " alone for 0).
    QString textoTotal() const;
    // The count's pattern "###,###,###": thousands grouped, no decimals, nothing for 0.
    static QString formato(double valor);

    // ---- Storing the count ----

    // The caption naming the last invoice issued: "Ultima Factura Emitida Nº " and its number (the
    // day's last, or before the day's first invoice the last of an earlier day), or "Ninguna Factura
    // Emitida" while the invoice counter has given no number. Database errors reach the caller.
    static QString textoUltimaFactura();
    // True when the business date already has a count; database errors reach the caller.
    static bool fechaTieneConteo();
    QString preguntaPrimerConteo() const;

    // The approver of a handover, by the key typed: the name, or the message refusing the key (a
    // key whose password is still one that others know, as the initial one, is refused too).
    struct Aprobacion {
        QString nombre;
        QString rechazo;
    };
    static Aprobacion aprobador(const QString& clave);
    QString mensajeRegistrado(const QString& aprobador) const;

    enum class Tipo { PrimerConteo, Entrega, Final };
    enum class Registro { Registrado, PrimeroYaRegistrado };
    // Stores the lines and the summary in one transaction. A first count looks again, with the
    // order table's control row locked, whether another station registered the date's first count
    // meanwhile; then nothing is stored. A first count with "Actualizar Saldo Entrega" makes the
    // counted total the opening balance. After the commit the partial close is printed when the
    // user's rights grant "Consultar Entrega Efectivo". Database errors reach the caller, with
    // nothing stored.
    Registro registrar(Tipo tipo, const QString& aprueba, const QString& observaciones);

    // "Lista Parciales": the reports of the open day that the settings ask for; a failure is told,
    // and so is a press with none of them asked for (avisoSinParciales), which would print nothing.
    static void imprimirParciales();
    static QString avisoSinParciales();

private:
    int m_seleccion = 0;
    QList<Linea> m_lineas;
};

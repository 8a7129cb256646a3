#pragma once

#include "parties/cuentas/DAO_CxPg.h"

#include <QList>
#include <QString>

class clsAsistencia;

// The rules of "Control de Terceros": one manual movement on a party's running account, what the
// business owes the party ("Por Pagar") or the party owes it ("Por Cobrar"), settled in cash, by card
// or left as a note, together with the party's statement, settled payments and attendance. Every
// posting goes through the ledger; the model writes no table itself. Messages go through ModuleMsg.
class RegistroCuentaModelo
{
public:
    enum class Signo { Ninguno, PorPagar, PorCobrar };
    enum class Forma { Ninguna, Efectivo, Tarjeta, Nota };
    // How a save ended: refused by a check (the screen stays as it was) or finished (the screen
    // closes, whether something was posted or not).
    enum class Fin { Rechazado, Terminado };
    enum class Color { Ninguno, Verde, Plata, Rojo, Amarillo };

    struct Concepto {
        QString texto;
        qint64 codigo = 0;
    };
    struct FilaEstado {
        int idComanda = 0;
        QString fecha; // dd/MM/yyyy
        QString concepto;
        double valor = 0.0;
    };
    struct FilaPago {
        QString fecha;
        QString concepto;
        double valor = 0.0;
        QString fechaPago;
        bool total = false;
        Color color = Color::Ninguno;
    };
    struct FilaAsistencia {
        QString fecha;
        QString entrada;
        QString salida;
        QString permanencia;
        int accesos = 0;
        int numero = 0;
        bool domingo = false;
    };
    // The concept rows of a note: the credit-note side for "Por Pagar", the debit-note side otherwise.
    static QList<Concepto> conceptosNota(Signo signo);
    // "Nota Credito" or "Nota Debito".
    static QString captionNota(Signo signo);
    // The time between entry and exit ("h:mm"), "---" when either is missing. A shift that ends
    // after midnight counts its exit on the next day.
    static QString tiempoPresente(const QString& entrada, const QString& salida);
    // Settled rows in date order, shown from the latest back in runs of equal payment date, each run
    // closed by a total row; the runs alternate green and silver.
    static QList<FilaPago> agruparPagos(const QList<FilaPago>& cerrados, const QString& fechaNegocio);
    // Attendance rows, sorted by date, Sundays marked.
    static QList<FilaAsistencia> filasAsistencia(const QList<clsAsistencia>& registros);
    // "dd/MM/yyyy" of a stored date; any other text as it is.
    static QString fechaCorta(const QString& fecha);

    // Chooses the party; refuses the logged-in user's own account. Loads the statement.
    bool elegirTercero(int idTercero, const QString& nombre);
    void elegirSigno(Signo signo);
    void elegirForma(Forma forma) { m_forma = forma; }
    // A click on a concept row of the note list: the concept text gains the row's concept and two
    // blanks in front and the account code becomes the row's code. Gives the new concept text.
    QString clicConcepto(int fila, const QString& conceptoActual);
    // Clears the party, the sign and the shown balance; the account code stays.
    void limpiar();

    // The save: the four checks in order, the zero-balance question, the posting. `soloValor` starts
    // at the check of the amount (the quick saves of a concept given by the program).
    Fin grabar(const QString& textoValor, const QString& concepto, bool soloValor = false);

    // Reading the screen's state.
    int idTercero() const { return m_idTercero; }
    const QString& nombre() const { return m_nombre; }
    Signo signo() const { return m_signo; }
    Forma forma() const { return m_forma; }
    qint64 codigo() const { return m_codigo; }
    double saldo() const { return m_saldo; }
    const QList<FilaEstado>& estado() const { return m_estado; }
    // "Valor a Pagar es ", "Valor a Cobrar  es " or empty for a zero balance.
    QString etiquetaSaldo() const;
    Color colorEstado() const;
    QList<FilaPago> pagos(const QString& fechaNegocio);
    QList<FilaAsistencia> asistencia();
    // The file name of the exported statement.
    QString nombreExportacion(const QString& textoBusqueda) const;

private:
    void cargarEstado();
    bool registrar(const QString& concepto, double valor);

    DAO_CxPg m_dao;
    int m_idTercero = 0;
    QString m_nombre;
    Signo m_signo = Signo::Ninguno;
    Forma m_forma = Forma::Ninguna;
    qint64 m_codigo = 0;
    double m_saldo = 0.0;
    QList<FilaEstado> m_estado;
};

/*
 * Provides the common ground for party and ledger tests: two recorders that stand in for printing
 * and purchase documents, and a fixture with a known date, clock and user. A recorder binds itself
 * on construction and turns the calls it receives into text lines, so a test creates it, runs the
 * code and compares the list. The fixture works through global variables, which is why derived
 * fixtures must call its SetUp before their own work and its TearDown at the end.
 */
#pragma once

#include "foundation/base/Reloj.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/cuentas/ImpresionCxPg.h"
#include "parties/cuentas/LibroFacturaCompra.h"
#include "settings/VariablesGlobales.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "users/clsUsuario.h"

#include <QStringList>

// Keeps the ledger's printouts as text lines.
class ImpresionCxPgGrabadora : public ImpresionCxPg
{
public:
    ImpresionCxPgGrabadora() { ImpresionCxPg::vincular(this); }
    // Unbinding here keeps the interface from pointing at a destroyed recorder once the test ends.
    ~ImpresionCxPgGrabadora() override { ImpresionCxPg::vincular(nullptr); }
    void RegistroCompra(int idComanda, const QString& titulo) override
    {
        impresos << QStringLiteral("RegistroCompra %1 [%2]").arg(idComanda).arg(titulo);
    }
    void ReciboCxPgDetalles(const QString& nombre, double valor, const QString& concepto,
                            const QString& especie, const QString& titulo) override
    {
        // The last three texts are replaced in a single arg() call, so a percent marker inside one
        // of them is not taken for another's place.
        impresos
            << QStringLiteral("Recibo %1|%2|%3|%4|%5").arg(nombre).arg(valor).arg(concepto, especie, titulo);
    }
    void ReciboCxPg(int idComanda, const QString& titulo) override
    {
        impresos << QStringLiteral("ReciboCxPg %1 [%2]").arg(idComanda).arg(titulo);
    }
    void CuentaTercero(int idTercero, const QString& nombre, const QString& fecha) override
    {
        impresos << QStringLiteral("CuentaTercero %1|%2|%3").arg(idTercero).arg(nombre, fecha);
    }
    void ReciboVentaCredito(const QString& factura, const QString& fecha) override
    {
        impresos << QStringLiteral("ReciboVentaCredito %1|%2").arg(factura, fecha);
    }
    void reserva(int idReserva) override { impresos << QStringLiteral("reserva %1").arg(idReserva); }
    QStringList impresos;
};

// Keeps the purchase invoice documents asked for ("factura|idTercero") and answers `respuesta`.
class LibroFacturaCompraGrabadora : public LibroFacturaCompra
{
public:
    LibroFacturaCompraGrabadora() { LibroFacturaCompra::vincular(this); }
    ~LibroFacturaCompraGrabadora() override { LibroFacturaCompra::vincular(nullptr); }
    Resultado escribir(const QString& factura, const DatosTercero& proveedor) override
    {
        pedidos << QStringLiteral("%1|%2").arg(factura).arg(proveedor.idTercero);
        // The answer is the same for each request until the test changes `respuesta`, which has to
        // be set before the code under test runs.
        return respuesta;
    }
    QStringList pedidos;
    Resultado respuesta;
};

// Data tests of the party, ledger and reservation stores on the whole real schema (parties 1
// "CENTRAL RESERVAS" and 2 "CENTRAL PREPAGO" seeded), with a business date, a logged-in cashier and
// the clock pinned at 14:05:33 of that date.
class PruebaTerceros : public PruebaEstacion
{
protected:
    PruebaTerceros() : PruebaEstacion(QStringLiteral("2025-01-11")) {}
    void SetUp() override
    {
        PruebaEstacion::SetUp();
        // The base class must be ready first; the date, clock and user are then set over whatever
        // it left.
        fecha(QDate(2025, 1, 11));
        Reloj::fijar(QDateTime(QDate(2025, 1, 11), QTime(14, 5, 33)));
        UsuarioActual = clsUsuario();
        UsuarioActual.setNombre("ANA CAJERA");
    }
    void TearDown() override
    {
        // The user and clock are global, so they are cleared here to keep the cashier and the
        // pinned hour out of the next test.
        UsuarioActual = clsUsuario();
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }

    void fecha(const QDate& dia)
    {
        // The day is held both as a date and as year-first text, and the two must change together.
        // The clock is separate and keeps its own day.
        FechaSistemaDia = dia;
        FechaSistema = dia.toString("yyyy-MM-dd");
    }

    // A party written directly; roles as a string of letters p, c, e, s, o.
    int tercero(const QString& nombre, const QString& documento = QString(), const QString& roles = "c",
                int id = 0)
    {
        const QString sql =
            "INSERT INTO TERCEROS (%1IdDocumento, nombre, representante, TipoDocumento, Persona, regimen, "
            "Direccion, "
            "Ciudad, Telefono1, Telefono2, Mail, Sangre, Comentarios, idCliente, Cupo, FNacimiento, "
            "FIngreso, FRetiro, "
            "proveedor, cliente, empleado, SOCIO, OTRO) VALUES (%2?, ?, 'X', 'CC', 'Natural', 'Comun', "
            "'CALLE 1 ', "
            "'Cali', '300', '301', 'm@x', 0, '', '', 0, '1899-12-30', '2025-01-01 08:00:00', '1899-12-30', "
            "?, ?, ?, ?, ?) RETURNING idTercero";
        // The values must follow the column order: the optional id, document, name, then the five
        // roles. For example "pc" binds true, true, false, false, false.
        QVariantList valores;
        if (id > 0)
            valores << id;
        valores << documento << nombre << roles.contains('p') << roles.contains('c') << roles.contains('e')
                << roles.contains('s') << roles.contains('o');
        // With an id above zero both markers are filled, adding the column and its placeholder;
        // otherwise both vanish and the database numbers the party. RETURNING gives back the id in
        // either case.
        return conn()
            .Query(sql.arg(id > 0 ? "idTercero, " : "", id > 0 ? "?, " : ""), valores)
            .Fields(0)
            .toInt();
    }

    // Outbox rows in order: "code function field1 field2 ..." with the first `campos` fields.
    QStringList cola(int campos = 3)
    {
        QStringList filas;
        for (Recordset rs = conn().Query("SELECT * FROM COMUNICACIONES ORDER BY id"); !rs.Eof();
             rs.MoveNext()) {
            QStringList f{rs.texto("Tabla"), rs.texto("Funcion")};
            // Empty fields are still added, so they show as extra or trailing spaces that the
            // expected text must include.
            for (int i = 1; i <= campos; ++i)
                f << rs.texto(QString("Campo%1").arg(i));
            filas << f.join(' ');
        }
        return filas;
    }
    // Reads the first column of the first row, so it suits queries that return a row, such as a
    // COUNT.
    QVariant valor(const QString& sql, const QVariantList& p = {}) { return conn().Query(sql, p).Fields(0); }

    MessageRecorder mensajes;
};

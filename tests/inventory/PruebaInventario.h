/*
 * Sets up the session that the inventory tests share and gives them short helpers for writing and
 * reading table rows. SetUp pins the globals and the clock after the base fixture is ready, and
 * TearDown resets the user and the clock before the base is taken down. A test first writes rows
 * with the insert helpers, then calls the code under test, then checks the tables with filas,
 * numero, texto or outbox. The helpers all work on conn(), so what a test writes and what it
 * checks are in the same database.
 */
#pragma once

#include "foundation/base/Reloj.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_MovInv.h"
#include "settings/VariablesGlobales.h"
#include "support/DerechosPrueba.h"
#include "support/FallaInsercion.h"
#include "support/MessageRecorder.h"
#include "support/PruebaEstacion.h"
#include "users/clsUsuario.h"

// Data tests of the inventory on the whole real schema: business date 2026-03-14 (the station's
// clock pinned a little later), installation "C"/"S", user "ANA GOMEZ" logged in.
class PruebaInventario : public PruebaEstacion
{
protected:
    PruebaInventario() : PruebaEstacion(QStringLiteral("2026-03-14")) {}
    void SetUp() override
    {
        PruebaEstacion::SetUp();
        CodigoServidor = "V";
        FechaSistemaDia = QDate(2026, 3, 14);
        // A day after the business date on purpose: a row dated 2026-03-15 shows that the code
        // read the clock, one dated 2026-03-14 that it used the business date.
        Reloj::fijar(QDateTime(QDate(2026, 3, 15), QTime(8, 30, 5)));
        clsUsuario u;
        u.setNombre("ANA GOMEZ");
        UsuarioActual = u;
        // These globals outlive a test, so what an earlier one left in them is cleared here.
        CodigoInsumoActual.clear();
        MedidaInsumoActual.clear();
    }
    void TearDown() override
    {
        UsuarioActual = clsUsuario();
        Reloj::fijar(QDateTime());
        PruebaEstacion::TearDown();
    }

    // An ingredient row written directly (nothing logged or queued).
    void insumo(const QString& codigo, const QString& nombre, const QString& padre = QString(),
                double cantidad = 1, int inventario = 0, const QString& categoria = "Materia Prima",
                const QString& medida = "GRAMOS", double costo = 0)
    {
        // Without a padre the row becomes its own parent, a base item. With one it is a
        // presentation: padre "10110001" and cantidad 0.5 make each unit worth half a unit of that
        // parent.
        conn().comando(
            "INSERT INTO INSUMOS (codigo, nombre, tipo, cantidad, Categoria, medida, Inventario, Costo, "
            "Padre, Standar, \"Tipo costo\") VALUES (?, ?, 'PEPS', ?, ?, ?, ?, ?, ?, 'Standar de Calidad', "
            "'Promedio')",
            {codigo, nombre, cantidad, categoria, medida, inventario, costo,
             padre.isEmpty() ? codigo : padre});
    }
    void producto(const QString& codigo, const QString& nombre = "PLATO")
    {
        conn().comando("INSERT INTO PRODUCTOS (CodigoAB, NombreProducto, Categoria) VALUES (?, ?, 'PLATOS')",
                       {codigo, nombre});
    }
    // One history row of the movement journal, numbered from the shared series like the program's.
    void historia(const QString& codigo, const QString& fecha, const QString& concepto, double cantidad,
                  const QString& nombre = QString(), double costo = 0)
    {
        // Without a name the row gets "ING " plus the code.
        conn().comando(
            "INSERT INTO MOVINV (ID, Codigo, Nombre, Concepto, Fecha, Cantidad, COSTO) VALUES (?, ?, "
            "?, ?, ?, ?, ?)",
            {DAO_MovInv().TomarIdMovimiento(), codigo, nombre.isEmpty() ? "ING " + codigo : nombre, concepto,
             fecha, cantidad, costo});
    }
    // Inserts into the table fail for rows whose column holds the value.
    void fallarInsercion(const QString& tabla, const QString& columna, const QString& valorFallido)
    {
        // The condition is built as text, such as NEW.Codigo = '10110001', so the value must not
        // contain a single quote.
        provocarFallaInsercion(conn(), tabla, QString("NEW.%1 = '%2'").arg(columna, valorFallido));
    }
    // The arguments come in pairs of code and name, but the columns take both codes first and then
    // both names, so the bound list is in another order than the parameters. The quantity is for
    // one unit of the product.
    void receta(const QString& producto, const QString& nombreProducto, const QString& insumo,
                const QString& nombreInsumo, double cantidad, const QString& tipo = "FIJO",
                const QString& medida = "UNIDAD")
    {
        conn().comando("INSERT INTO RZS (IdProducto, IdInsumo, producto, insumo, cantidad, medida, tipo) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {producto, insumo, nombreProducto, nombreInsumo, cantidad, medida, tipo});
    }
    // Reads the first column of the result, which suits COUNT(*): it yields a row even when
    // nothing matches.
    int filas(const QString& sql, const QVariantList& p = {})
    {
        return conn().Query(sql, p).Fields(0).toInt();
    }
    double numero(const QString& sql, const QVariantList& p = {})
    {
        return conn().Query(sql, p).Fields(0).toDouble();
    }
    QString texto(const QString& sql, const QVariantList& p = {})
    {
        return conn().Query(sql, p).Fields(0).toString();
    }
    // Counts the queued rows that match table number, function and destination together; a row
    // queued for another destination is not counted.
    int outbox(int tabla, const QString& funcion = "A", const QString& destino = "000000000000000")
    {
        return filas("SELECT COUNT(*) FROM COMUNICACIONES WHERE Tabla = ? AND Funcion = ? AND Destino = ?",
                     {tabla, funcion, destino});
    }

    // Belongs to the fixture object, which is built anew for each test, so no messages carry over.
    MessageRecorder mensajes;
};

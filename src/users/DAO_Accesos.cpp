/*
 * Keeps access profiles and the functions granted to them, and answers which functions and
 * entities a profile reaches. Grants are replaced as a set inside a transaction, with a guard
 * asked before the commit. The reading methods turn query rows into collections keyed by name,
 * merging names that differ only in letter case. Profile names are compared in upper case on both
 * sides, so rows stored in another case still match.
 */
#include "users/DAO_Accesos.h"

#include "foundation/db/Crosstab.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "foundation/base/ModuleMsg.h"
#include "users/GuardaAdministrador.h"

#include <QDebug>
#include <algorithm>

void DAO_Accesos::crearAcceso(const QString& acceso)
{
    const QString nombre = acceso.trimmed().toUpper();
    if (nombre.isEmpty()) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("Escriba el nombre del perfil de acceso"));
        return;
    }
    // The test for an existing name is part of the INSERT itself, so a repeated name adds no row
    // and raises no error. With "CAJERO" stored, " cajero " is trimmed, raised to upper case and
    // found.
    ConexionBD->comando(QStringLiteral("INSERT INTO ACCESOS (acceso) SELECT ? WHERE NOT EXISTS "
                                       "(SELECT 1 FROM ACCESOS WHERE UPPER(acceso) = ?)"),
                        {nombre, nombre});
}

bool DAO_Accesos::registrar(const QList<clsFuncion>& funciones, const QString& acceso)
{
    try {
        Transaccion t(*ConexionBD);
        // The guard is created before the delete and asked after the inserts, while the
        // transaction is still open. A refusal leaves as an exception and passes over the commit.
        const GuardaAdministrador guarda;
        ConexionBD->comando(QStringLiteral("DELETE FROM \"Acceso-Funcion\" WHERE UPPER(ACCESO) = UPPER(?)"),
                            {acceso});
        // An empty list is valid: the delete stands alone and the profile ends with no grants,
        // provided the guard agrees.
        for (const clsFuncion& f : funciones) {
            const QString perfil = f.acceso.isEmpty() ? acceso : f.acceso;
            ConexionBD->comando(
                QStringLiteral("INSERT INTO \"Acceso-Funcion\" (ACCESO, IDFUNCION) VALUES (?, ?)"),
                {perfil, f.id});
        }
        guarda.comprobar(acceso);
        t.commit();
        return true;
    } catch (const UltimoAdministrador& e) {
        // The refusal shows its own text to the user, whereas a database error is shown with its
        // code and the name of the procedure.
        ModuleMsg::MensajeAdvertencia(e.text());
        return false;
    } catch (const DatabaseError& e) {
        ModuleMsg::MensajeAdvertencia(
            QStringLiteral("Error %1 (%2) en procedimiento registrar de Módulo de clase DAO_Accesos")
                .arg(QString::number(e.code()), e.text()));
        return false;
    }
}

ColeccionClave<clsFuncion> DAO_Accesos::getListaFunciones(const QString& acceso)
{
    Recordset rs;
    if (acceso.isEmpty()) {
        // The constant 0 gives this query the same columns as the other one, so a single loop
        // reads both.
        rs = ConexionBD->Query(QStringLiteral("SELECT ID, ENTIDAD, FUNCION, 0 AS Habilitado FROM FUNCIONES "
                                              "WHERE Activa = 1"));
    } else {
        // EXISTS keeps one row per function however many grant rows match it; a join would repeat
        // the function for each of them.
        rs = ConexionBD->Query(
            QStringLiteral("SELECT F.ID, F.ENTIDAD, F.FUNCION, CASE WHEN EXISTS (SELECT 1 FROM "
                           "\"Acceso-Funcion\" A WHERE A.IDFUNCION = F.ID AND UPPER(A.ACCESO) = "
                           "UPPER(?)) THEN 1 ELSE 0 END AS Habilitado FROM FUNCIONES F "
                           "WHERE F.Activa = 1"),
            {acceso});
    }
    QList<clsFuncion> lista;
    for (; !rs.Eof(); rs.MoveNext()) {
        clsFuncion f;
        f.acceso = acceso;
        f.Funcion = rs.texto(QStringLiteral("FUNCION"));
        f.entidad = rs.texto(QStringLiteral("ENTIDAD"));
        f.id = rs.Fields(QStringLiteral("ID")).toInt();
        f.Habilitado = rs.Fields(QStringLiteral("Habilitado")).toInt() != 0;
        lista.append(f);
    }
    // Ordered here rather than by the engine, so that every engine and collation gives the same
    // order: entity, then name, without regard to letter case.
    std::stable_sort(lista.begin(), lista.end(), [](const clsFuncion& a, const clsFuncion& b) {
        const int e = QString::compare(a.entidad, b.entidad, Qt::CaseInsensitive);
        if (e != 0)
            return e < 0;
        return QString::compare(a.Funcion, b.Funcion, Qt::CaseInsensitive) < 0;
    });

    ColeccionClave<clsFuncion> funciones;
    // The collection keeps the order of insertion, so the sorting above carries over. Each name is
    // looked up first because Add() throws on a key it already has, and "Ventas" and "VENTAS" are
    // the same key.
    for (const clsFuncion& f : lista) {
        // Two active rows with one name would make the rights unreadable: the first is kept, and it
        // counts as granted when either row is.
        if (clsFuncion* existente = funciones.buscar(f.Funcion)) {
            qWarning() << "Función repetida en el catálogo de derechos:" << f.Funcion;
            existente->Habilitado = existente->Habilitado || f.Habilitado;
            continue;
        }
        funciones.Add(f, f.Funcion);
    }
    return funciones;
}

ColeccionClave<bool> DAO_Accesos::getListaEntidades(const QString& acceso)
{
    // A profile without any grant row skips the column search below, so columna stays at -1 and
    // every entity comes out as false.
    const bool tiene = tieneFunciones(acceso);
    // Active grants per entity and profile, pivoted into one column per profile.
    Recordset agrupado = ConexionBD->Query(
        QStringLiteral("SELECT F.ENTIDAD AS ENTIDAD, UPPER(AC.ACCESO) AS ACCESO, COUNT(*) AS VALOR "
                       "FROM \"Acceso-Funcion\" AC INNER JOIN FUNCIONES F ON F.ID = AC.IDFUNCION "
                       "WHERE F.Activa = 1 GROUP BY F.ENTIDAD, UPPER(AC.ACCESO) ORDER BY F.ENTIDAD"));
    Recordset cruce = Crosstab::pivotar(agrupado, {QStringLiteral("ENTIDAD")}, QStringLiteral("ACCESO"),
                                        QStringLiteral("VALOR"));
    // The profile's column, looked for among the pivoted columns only (the first is the entity).
    int columna = -1;
    // The search stops at the first match because columna is then no longer negative. Column 0 is
    // left out, or a profile named "ENTIDAD" would match the entity column.
    for (int i = 1; tiene && columna < 0 && i < cruce.FieldCount(); ++i)
        if (QString::compare(cruce.FieldName(i), acceso.toUpper(), Qt::CaseInsensitive) == 0)
            columna = i;

    ColeccionClave<bool> entidades;
    for (; !cruce.Eof(); cruce.MoveNext()) {
        const QString entidad = cruce.texto(QStringLiteral("ENTIDAD"));
        // The cell holds a number of grants, so 3 gives true and 0 gives false. A profile that has
        // grants only on inactive functions may have no column, and then the answer is false too.
        const bool activa = columna > 0 && cruce.Fields(columna).toLongLong() > 0;
        // Entity names that differ only in letter case are one entity.
        if (bool* existente = entidades.buscar(entidad)) {
            *existente = *existente || activa;
            continue;
        }
        entidades.Add(activa, entidad);
    }
    return entidades;
}

// The query sets no order, so the names come as the database returns them; a caller that needs
// them sorted must do it.
QStringList DAO_Accesos::getAccesos()
{
    QStringList accesos;
    for (Recordset rs = ConexionBD->Query(QStringLiteral("SELECT acceso FROM ACCESOS")); !rs.Eof();
         rs.MoveNext())
        accesos << rs.texto(QStringLiteral("acceso"));
    return accesos;
}

bool DAO_Accesos::tieneFunciones(const QString& acceso)
{
    Recordset rs = ConexionBD->Query(
        QStringLiteral("SELECT COUNT(*) AS CNT FROM \"Acceso-Funcion\" WHERE UPPER(ACCESO) = UPPER(?)"),
        {acceso});
    // COUNT without GROUP BY returns exactly one row even for an unknown profile, so the field can
    // be read without testing Eof() first.
    return rs.Fields(QStringLiteral("CNT")).toLongLong() > 0;
}

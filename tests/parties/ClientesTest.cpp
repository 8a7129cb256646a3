/*
 * Exercises DAO_Clientes, which combines a person in PW with a delivery row in Clientes under the
 * same idTercero. The fixture writes the two rows separately through persona and domicilio, so a
 * test can build somebody who has only the first. The tests read customers by id, name and
 * document, register a new one twice, search by joined name and document, and total the products a
 * customer has ordered.
 */
#include "PruebaTerceros.h"

#include "parties/cuentas/DAO_Clientes.h"

#include <QBuffer>
#include <QImage>

namespace
{

class Clientes : public PruebaTerceros
{
protected:
    // A person of the user table (with a photograph when `foto`), optionally with a customer row.
    void persona(int id, const QString& nombre, const QVariant& documento, bool foto = false)
    {
        // A real PNG is encoded in memory so that the DAO has something to decode; its unusual
        // size of 3 by 2 is what the reading test recognises.
        QByteArray bytes;
        if (foto) {
            QImage imagen(3, 2, QImage::Format_RGB32);
            imagen.fill(Qt::red);
            QBuffer b(&bytes);
            b.open(QIODevice::WriteOnly);
            imagen.save(&b, "PNG");
        }
        // Without a photograph a null of type QByteArray is bound, so the column receives NULL
        // rather than an empty image. The employee number is 500 plus the party id, which keeps it
        // unique per person.
        conn().comando("INSERT INTO PW (IdEmpleado, idTercero, nombre, Documento, acceso, Imagen) "
                       "VALUES (?, ?, ?, ?, 'CLIENTE', ?)",
                       {500 + id, id, nombre, documento,
                        foto ? QVariant(bytes) : QVariant(QMetaType(QMetaType::QByteArray))});
    }
    void domicilio(int id, const QString& telefono, const QString& direccion)
    {
        conn().comando(
            "INSERT INTO Clientes (idTercero, Direccion, Telefono, Comentarios) VALUES (?, ?, ?, ' ')",
            {id, direccion, telefono});
    }
    // A lookup key: only idTercero is filled in, and the rest of the result has to come from
    // getCliente.
    DatosCliente de(int id)
    {
        DatosCliente c;
        c.idTercero = id;
        return c;
    }
    int filas(const QString& tabla) { return valor(QString("SELECT COUNT(*) FROM %1").arg(tabla)).toInt(); }

    DAO_Clientes dao;
};

TEST_P(Clientes, ReadingJoinsThePersonAndTheDeliveryRow)
{
    persona(10, "PEDRO PAEZ", QVariant(QMetaType(QMetaType::QString)), true);
    domicilio(10, "3001", "CALLE 9");
    persona(11, "SOLO USUARIO", "D11", true);

    DatosCliente c = dao.getCliente(de(10), false);
    EXPECT_EQ(c.idTercero, 10);
    EXPECT_EQ(c.nombre, "PEDRO PAEZ");
    // The document was stored as NULL and is read back as "0", not as an empty text.
    EXPECT_EQ(c.Documento, "0");
    EXPECT_EQ(c.Direccion, "CALLE 9");
    EXPECT_EQ(c.Telefono, "3001");
    EXPECT_EQ(c.Imagen.size(), QSize(3, 2));

    // Person 11 has no delivery row. With false that counts as not found, which is reported by
    // idTercero 0; with true the person alone is enough and the address stays empty.
    EXPECT_EQ(dao.getCliente(de(11), false).idTercero, 0);
    c = dao.getCliente(de(11), true);
    EXPECT_EQ(c.idTercero, 11);
    EXPECT_EQ(c.nombre, "SOLO USUARIO");
    EXPECT_EQ(c.Documento, "D11");
    EXPECT_EQ(c.Direccion, "");
    EXPECT_FALSE(c.Imagen.isNull());
    EXPECT_EQ(dao.getCliente(de(12), true).idTercero, 0);

    EXPECT_EQ(dao.getClienteNombre("pedro paez").Direccion, "CALLE 9");
    EXPECT_EQ(dao.getClienteNombre("pedro paez").idTercero, 10);
    // The lookup by name has no such fallback: without a delivery row the result is blank.
    EXPECT_EQ(dao.getClienteNombre("solo usuario").idTercero, 0);
    // A quote in the name must reach the query as data; the outcome is a blank customer, not an
    // SQL error.
    EXPECT_EQ(dao.getClienteNombre("o'hara").nombre, "");

    Recordset lista = dao.ListaTelefonoNombre();
    EXPECT_EQ(lista.columnas(), (QStringList{"idtercero", "telefono", "nombre", "direccion"}));
    // Only person 10 has a delivery row, so person 11 is missing from the list.
    EXPECT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(dao.ConsultarClientes("3001").texto("nombre"), "PEDRO PAEZ");
    EXPECT_EQ(dao.ConsultarClientes("3002").RecordCount(), 0);
}

TEST_P(Clientes, RegisteringMakesTheCustomerAPersonOnce)
{
    // The base set-up may leave rows in these tables, so growth is measured against the counts
    // taken here.
    const int usuarios = filas("PW");
    const int terceros = filas("TERCEROS");
    DatosCliente c;
    c.nombre = "rosa o'neil";
    c.Documento = "4455";
    c.Direccion = QString("d").repeated(120);
    c.Telefono = "3109";
    const int id = dao.RegistrarCliente(c);
    ASSERT_GT(id, 0);
    // The new id is also written back into the structure passed in, so the second registration
    // below already carries it.
    EXPECT_EQ(c.idTercero, id);
    EXPECT_EQ(filas("PW"), usuarios + 1);
    EXPECT_EQ(filas("TERCEROS"), terceros + 1);
    EXPECT_EQ(filas("Clientes"), 1);
    Recordset pw = conn().Query("SELECT * FROM PW WHERE idTercero = ?", {id});
    EXPECT_EQ(pw.texto("acceso"), "CLIENTE");
    EXPECT_EQ(pw.texto("labor"), "CLIENTE");
    EXPECT_EQ(pw.Fields("IdEmpleado").toInt(), 101);
    EXPECT_EQ(pw.texto("nombre"), "ROSA O'NEIL");
    Recordset fila = conn().Query("SELECT * FROM Clientes");
    // The address of 120 characters is cut to the 100 that are kept.
    EXPECT_EQ(fila.texto("Direccion"), QString("d").repeated(100));
    // Comments that were never given are stored as one blank.
    EXPECT_EQ(fila.texto("Comentarios"), " ");
    EXPECT_EQ(fila.texto("Telefono"), "3109");

    // Registering the same customer again returns the same id and adds neither a delivery row nor
    // a person.
    EXPECT_EQ(dao.RegistrarCliente(c), id);
    EXPECT_EQ(filas("Clientes"), 1);
    EXPECT_EQ(filas("PW"), usuarios + 1);

    const DatosCliente leido = dao.getClienteDocumento("4455");
    EXPECT_EQ(leido.nombre, "ROSA O'NEIL");
    EXPECT_EQ(leido.Telefono, "3109");
    // This lookup fills in the name and telephone but leaves the id at 0, so its result cannot
    // serve as a key for getCliente.
    EXPECT_EQ(leido.idTercero, 0);
    EXPECT_EQ(dao.getClienteDocumento("9999").nombre, "");
}

TEST_P(Clientes, NameAndDocumentSearchPrefersDeliveryCustomers)
{
    for (int i = 0; i < 7; ++i) {
        persona(20 + i, QString("GOMEZ %1").arg(i), QString("77%1").arg(i));
        domicilio(20 + i, "1", "X");
    }
    // Matches "gomez" too, but has no delivery row.
    persona(40, "GOMEZA", "88");
    Recordset clientes = dao.ConsultarClientesNombreDocumento("gomez");
    // Eight people match; five rows are returned, headed by a delivery customer.
    EXPECT_EQ(clientes.RecordCount(), 5);
    EXPECT_EQ(clientes.texto("ACCION"), "CLIENTE");
    EXPECT_EQ(clientes.FieldCount(), 5);
    // Name and document are searched as one text: "GOMEZ 3" followed by "773" contains "Z 377".
    EXPECT_EQ(dao.ConsultarClientesNombreDocumento("z 377").texto("nombre"),
              "GOMEZ 3"); // end of name, start of document
    Recordset otros = dao.ConsultarClientesNombreDocumento("mezA8");
    ASSERT_EQ(otros.RecordCount(), 1);
    // "GOMEZA" followed by "88" contains the text, and only this person without a delivery row
    // does, so the row is marked OTROS.
    EXPECT_EQ(otros.texto("ACCION"), "OTROS");
    EXPECT_EQ(otros.Fields(3).toInt(), 40);
    EXPECT_EQ(dao.ConsultarClientesNombreDocumento("nadie").RecordCount(), 0);
}

TEST_P(Clientes, PreferredProducts)
{
    persona(30, "ANA", "1");
    domicilio(30, "555", "Y");
    conn().comando(
        "INSERT INTO Comandas (NombreProducto, Cantidad, Valor, Fecha, Concepto, Tercero) VALUES "
        "('PIZZA', 2, 30000, '2025-01-11', 'Ventas', '30'), ('PIZZA', -1, -15000, '2025-01-11', 'Ventas', "
        "'30'),"
        "('SODA', -1, 3000, '2025-01-11', 'Ventas', '30'), ('PIZZA', -9, 9, '2025-01-11', 'Ventas', '31')");
    QStringList r;
    for (Recordset rs = dao.getPreferenciasClienteRs("555", "ana"); !rs.Eof(); rs.MoveNext())
        r << rs.texto("Producto") + " " + rs.Fields("CANT").toString() + " " + rs.Fields("VAL").toString();
    // CANT adds the quantities without their sign while VAL keeps it: PIZZA gives 2 + 1 = 3 and
    // 30000 - 15000 = 15000. The nine pizzas of party 31 are left out.
    EXPECT_EQ(r, (QStringList{"PIZZA 3 15000", "SODA 1 3000"}));
    // The name is right but the telephone is not; both have to match.
    EXPECT_EQ(dao.getPreferenciasClienteRs("556", "ANA").RecordCount(), 0);
}

INSTANCIAR_POR_MOTOR(Clientes);

} // namespace

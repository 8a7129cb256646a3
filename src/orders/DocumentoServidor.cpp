/*
 * Builds one outbox row by growing a column list and a value list side by side, then inserts it
 * with a single parameterised statement. The fixed header columns come first, then the thirteen
 * party and document fields, then the product names. Both lists must grow together, because values
 * are matched to columns by position alone.
 */
#include "orders/DocumentoServidor.h"

#include "foundation/db/RstADO.h"
#include "foundation/db/clsConnAdmin.h"

#include <QVariantList>

namespace
{
constexpr int kTablaDocumento = 200;
constexpr int kPrimerCampoProducto = 14;
constexpr int kUltimoCampo = 100;
} // namespace

void insertarDocumentoServidor(const DatosTercero& recomendador, const QString& sitio, const QString& cliente,
                               const QString& numero, double monto, const QStringList& productos)
{
    const QString nombre = recomendador.nombre.trimmed();
    // The name splits at its first space: "Ana Maria Ruiz" gives "Ana" in Campo2 and "Maria Ruiz"
    // in Campo3. A single word goes whole into Campo3, leaving Campo2 empty.
    const qsizetype blanco = nombre.indexOf(QLatin1Char(' '));
    const QDate nacimiento = recomendador.FNacimiento;
    QStringList columnas{QStringLiteral("Servicio"), QStringLiteral("Tabla"),   QStringLiteral("Origen"),
                         QStringLiteral("Destino"),  QStringLiteral("Funcion"), QStringLiteral("Enviado")};
    QVariantList valores{2, kTablaDocumento, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("A"),
                         0};
    // Order decides the column: entry i lands in Campo(i + 1), so these must stay thirteen for the
    // products to start at Campo14. A null birth date gives "0" for year, month and day.
    const QVariantList campos{recomendador.IdDocumento,
                              blanco < 0 ? QString() : nombre.left(blanco).trimmed(),
                              blanco < 0 ? nombre : nombre.mid(blanco + 1).trimmed(),
                              sitio,
                              recomendador.Telefono1,
                              recomendador.Direccion,
                              QString::number(nacimiento.year()),
                              QString::number(nacimiento.month()),
                              QString::number(nacimiento.day()),
                              recomendador.Mail,
                              cliente,
                              numero,
                              QString::number(monto, 'g', 15)};
    // A party field the record leaves empty (no referrer at all) is sent as '', never as NULL.
    for (int i = 0; i < campos.size(); ++i) {
        columnas << QStringLiteral("Campo%1").arg(i + 1);
        valores << RstADO::TextoNoNulo(campos[i]);
    }
    // Product 0 goes to Campo14 and product 86 to Campo100, so at most 87 names fit.
    for (int i = 0; i < productos.size() && kPrimerCampoProducto + i <= kUltimoCampo; ++i) {
        columnas << QStringLiteral("Campo%1").arg(kPrimerCampoProducto + i);
        valores << productos[i];
    }
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i)
        marcas << QStringLiteral("?");
    ConexionBD->comando(QStringLiteral("INSERT INTO COMUNICACIONES (%1) VALUES (%2)")
                            .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                        valores);
}

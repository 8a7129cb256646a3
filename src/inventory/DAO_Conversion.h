#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The unit conversions of CONVERSION: one row says that one `Unidad` holds `Cantidad` of the base
// unit `Medida` ("GRAMOS", "CC" or "UNIDAD"). Units are compared without regard to case.
class DAO_Conversion
{
public:
    // The distinct units; one empty entry when there is none.
    QStringList ListaMedidaInsumosReceta();
    // Adds one conversion (not replicated, not logged); always true.
    bool registrar_conversion(const QString& unidad, double cantidad, const QString& medida);
    // `cantidad` of `unidad` expressed in `medida`, through the first matching row; unchanged when
    // no row converts the unit to that base unit. Pass 1 to get the factor itself.
    double conversion(const QString& unidad, const QString& medida, double cantidad);
    // How many `hacia` one `desde` holds: 1 for the same unit, the stored factor, or the inverse of
    // the stored factor the other way; nothing when no row relates the two.
    std::optional<double> factor(const QString& desde, const QString& hacia);
    // The base unit of a unit: "GRAMOS" before "CC"; "UNIDAD" when it converts to neither.
    QString Fundamental(const QString& unidad);
};

#pragma once

#include "settings/panel/ModeloTema.h"

// The courtesy concepts: the reasons offered when an account is handed out free, seven rows at
// most, stored in upper case as "Cortesia1" to "Cortesia7" and rewritten whole at Apply.
class TemaCortesias : public ModeloTema
{
public:
    static constexpr int kConceptos = 7;

    void cargar(const LecturaConfiguracion& lectura) override;
    void guardar(DAO_XX0100& dao) override;
    QStringList estado() const override;

    // Row 1 to 7; empty when the row holds none.
    QString concepto(int fila) const { return m_conceptos.value(fila - 1); }
    void setConcepto(int fila, const QString& concepto);

private:
    QStringList m_conceptos = QStringList(kConceptos, QString());
};

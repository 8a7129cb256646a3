#include "ui/touch/SelectorArchivo.h"

#include <QFileDialog>
#include <QStringList>

namespace
{

class SelectorDialogo : public SelectorArchivo
{
public:
    QString abrir(QWidget* padre, const QString& titulo, const QString& filtro) override
    {
        return QFileDialog::getOpenFileName(padre, titulo, QString(), filtroDialogo(filtro));
    }
};

SelectorArchivo* g_vinculado = nullptr;

} // namespace

SelectorArchivo& SelectorArchivo::actual()
{
    static SelectorDialogo dialogo;
    return g_vinculado ? *g_vinculado : dialogo;
}

void SelectorArchivo::vincular(SelectorArchivo* selector)
{
    g_vinculado = selector;
}

QString SelectorArchivo::filtroDialogo(const QString& filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        filtros << QStringLiteral("%1 (%2)").arg(partes.at(i), partes.at(i + 1));
    return filtros.join(QStringLiteral(";;"));
}

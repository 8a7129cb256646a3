/*
 * Answers lookups from the names the current list reports, and keeps the one pointer that decides
 * which list callers get.
 */
#include "settings/ListaImpresoras.h"

#include "settings/ListaImpresorasQt.h"

namespace
{
const ListaImpresoras* g_vinculada = nullptr;
}

QString ListaImpresoras::primera() const
{
    const QStringList lista = nombres();
    return lista.isEmpty() ? QString() : lista.first();
}

int ListaImpresoras::indiceDe(const QString& nombre) const
{
    return static_cast<int>(nombres().indexOf(nombre));
}

const ListaImpresoras& ListaImpresoras::instalada()
{
    static const ListaImpresorasQt plataforma;
    return g_vinculada ? *g_vinculada : plataforma;
}

void ListaImpresoras::vincular(const ListaImpresoras* lista)
{
    // Only the address is kept, so the bound list must outlive its binding.
    g_vinculada = lista;
}

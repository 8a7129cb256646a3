/*
 * Shows a check-box tree whose levels are read from the database on demand. The root starts with
 * one label child; expanding a node passes that label's text to CargarNivel, which looks up the
 * code length, asks DAO_PUCAB for the matching codes and adds them after the label. A check change
 * goes to marcado, which spreads it down and up under the m_propagando flag, while m_cargados
 * keeps a level from being loaded twice.
 */
#include "screens/inventory/frmClasificaAB.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "inventory/DAO_PUCAB.h"
#include "settings/VariablesGlobales.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace
{

constexpr int kRolClave = Qt::UserRole;

// The level below a label: the code length of its nodes and the label their own children get.
struct Nivel {
    const char* etiqueta;
    int largo;
    const char* siguiente;
};
// The third field of an entry is the first field of the next one, so a label leads on to the next
// length. "Sub Linea" has no entry, so expanding a six-character code loads nothing.
constexpr Nivel kNiveles[] = {{"Grupo", 2, "SubGrupo"},  {"SubGrupo", 3, "Clases"}, {"Clases", 4, "Sub Clases"},
                              {"Sub Clases", 5, "Linea"}, {"Linea", 6, "Sub Linea"}};

} // namespace

frmClasificaAB::frmClasificaAB(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmClasificaAB"));
    setWindowTitle(QStringLiteral("Clasificacion Alimentos y Bebidas"));
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFont(QFont(QStringLiteral("Arial"), 12));
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(TreeView1);
    resize(640, 600);

    QTreeWidgetItem* raiz = agregar(nullptr, QStringLiteral("raiz"), QStringLiteral("Alimentos Y Bebidas"));
    agregar(raiz, QStringLiteral("Grupo"), QStringLiteral("Grupo"));
    // Connected after the first nodes exist, so their initial check states do not reach marcado.
    connect(TreeView1, &QTreeWidget::itemExpanded, this, &frmClasificaAB::expandido);
    connect(TreeView1, &QTreeWidget::itemChanged, this, &frmClasificaAB::marcado);
}

QTreeWidgetItem* frmClasificaAB::agregar(QTreeWidgetItem* padre, const QString& clave, const QString& texto)
{
    auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(TreeView1);
    item->setText(0, texto);
    item->setData(0, kRolClave, clave);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

QTreeWidgetItem* frmClasificaAB::nodo(const QString& clave) const
{
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->data(0, kRolClave).toString() == clave)
            return *it;
    return nullptr;
}

void frmClasificaAB::expandido(QTreeWidgetItem* nodo)
{
    const QString clave = nodo->data(0, kRolClave).toString();
    if (m_cargados.contains(clave) || nodo->childCount() == 0)
        return;
    // Recorded before loading; CargarNivel takes the key out again if the query fails.
    m_cargados << clave;
    CargarNivel(nodo, nodo->child(0)->text(0));
}

void frmClasificaAB::CargarNivel(QTreeWidgetItem* nodo, const QString& etiqueta)
{
    const Nivel* nivel = nullptr;
    for (const Nivel& n : kNiveles)
        if (etiqueta == QLatin1String(n.etiqueta))
            nivel = &n;
    if (!nivel)
        return;
    // A loaded node's key starts with its code: for "12  Carnes" and the label "SubGrupo" (length
    // 3), left(2) yields the prefix "12".
    const QString clave = nodo->data(0, kRolClave).toString();
    // Under the root the whole top level; below, the codes that begin with the node's code.
    const QString prefijo = nivel->largo == 2 ? QString() : clave.left(nivel->largo - 1);
    QList<CodigoNombre> hijos;
    try {
        hijos = DAO_PUCAB().getHijos(prefijo, nivel->largo);
    } catch (const DatabaseError& e) {
        m_cargados.removeAll(clave); // the next expansion tries again
        ModuleMsg::MensajeAdvertencia(e.text(), NombreEstablecimiento);
        return;
    }
    // The items change while already in the tree; unblocked, itemChanged would run marcado for
    // them and could unmark ancestors. New nodes start unmarked, whatever the parent shows.
    const QSignalBlocker bloqueo(TreeView1);
    for (const CodigoNombre& h : hijos) {
        const QString texto = h.codigo + QStringLiteral("  ") + h.nombre;
        QTreeWidgetItem* hijo = agregar(nodo, texto, texto);
        auto* rotulo = new QTreeWidgetItem(hijo);
        rotulo->setText(0, QString::fromLatin1(nivel->siguiente));
        rotulo->setFlags(rotulo->flags() | Qt::ItemIsUserCheckable);
        rotulo->setCheckState(0, Qt::Unchecked);
    }
}

void frmClasificaAB::marcado(QTreeWidgetItem* nodo, int columna)
{
    // setCheckState emits itemChanged at once, so the flag stops the spreading from re-entering
    // here for the nodes it changes itself.
    if (columna != 0 || m_propagando)
        return;
    m_propagando = true;
    if (nodo->childCount() > 0)
        NodeChildrenCheck(nodo);
    if (nodo->parent()) {
        if (nodo->checkState(0) == Qt::Checked)
            NodeParentsCheck(nodo);
        else
            NodeSelectedCheck(nodo->parent());
    }
    m_propagando = false;
}

void frmClasificaAB::NodeChildrenCheck(QTreeWidgetItem* nodo)
{
    for (int i = 0; i < nodo->childCount(); ++i) {
        nodo->child(i)->setCheckState(0, nodo->checkState(0));
        NodeChildrenCheck(nodo->child(i));
    }
}

void frmClasificaAB::NodeParentsCheck(QTreeWidgetItem* nodo)
{
    for (QTreeWidgetItem* p = nodo->parent(); p; p = p->parent())
        p->setCheckState(0, Qt::Checked);
}

void frmClasificaAB::NodeSelectedCheck(QTreeWidgetItem* nodo)
{
    for (QTreeWidgetItem* p = nodo; p; p = p->parent()) {
        // One marked child keeps p and the nodes above it as they are: with two marked siblings,
        // clearing one leaves the parent marked, and clearing the second unmarks it.
        for (int i = 0; i < p->childCount(); ++i)
            if (p->child(i)->checkState(0) == Qt::Checked)
                return;
        p->setCheckState(0, Qt::Unchecked);
    }
}

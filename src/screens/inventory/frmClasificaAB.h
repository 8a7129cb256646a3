#pragma once

#include <QStringList>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

// The whole classification tree of items (PUAB) with a check box on every node, filled level by
// level as nodes are expanded. Marks spread down to the whole subtree; a mark climbs to every
// ancestor, and an unmark climbs while a parent is left without a marked child. Every node's first
// child is a label naming the level below ("Grupo", "SubGrupo", "Clases", "Sub Clases", "Linea",
// "Sub Linea"). Nothing reads the marks yet.
class frmClasificaAB : public QWidget
{
    Q_OBJECT
public:
    explicit frmClasificaAB(QWidget* parent = nullptr);

    // Marks every ancestor of the node, up to the root.
    void NodeParentsCheck(QTreeWidgetItem* nodo);
    // Gives the node's mark to its whole subtree.
    void NodeChildrenCheck(QTreeWidgetItem* nodo);
    // Unmarks the node when none of its children is marked, and so on up while that holds.
    void NodeSelectedCheck(QTreeWidgetItem* nodo);

    QTreeWidget* arbol() const { return TreeView1; }
    // The node of a key ("raiz", "Grupo", or a code, two blanks and its name); null when not shown.
    QTreeWidgetItem* nodo(const QString& clave) const;

private:
    void expandido(QTreeWidgetItem* nodo);
    void marcado(QTreeWidgetItem* nodo, int columna);
    void CargarNivel(QTreeWidgetItem* nodo, const QString& etiqueta);
    QTreeWidgetItem* agregar(QTreeWidgetItem* padre, const QString& clave, const QString& texto);

    QTreeWidget* TreeView1;
    // Keys of the nodes whose level below has been added: a level is added once per node.
    QStringList m_cargados;
    bool m_propagando = false;
};

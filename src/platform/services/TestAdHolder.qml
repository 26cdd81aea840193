import QtQuick
import Velomar.Platform

// Holds the views and the routines of one test ad.
Node {
    stretch: Node.Fill
}

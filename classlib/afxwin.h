// The whole class library, windows included. Programs and dialogs include this header.
#pragma once
#include "afx.h"
#include "afxwnd.h"
#include "afxframe.h"

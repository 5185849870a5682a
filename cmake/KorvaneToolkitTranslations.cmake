# The toolkit's own translations (Qt's qtbase_*.qm) that the Windows program
# ships: for each of the sixteen interface languages the file Qt loads for it
# (Portuguese and Chinese by their regional names, pt_BR and zh_CN). English
# needs none (Qt's English file is empty); Qt has none for Indonesian and
# Swedish. tests/core/app/quorvel_app/toolkit_translations_test.cpp checks
# the list against Qt's own choice for each language.
set(KORVANE_TOOLKIT_TRANSLATIONS
  qtbase_ru.qm qtbase_cs.qm qtbase_de.qm qtbase_es.qm qtbase_fr.qm qtbase_it.qm qtbase_nl.qm
  qtbase_pl.qm qtbase_pt_BR.qm qtbase_tr.qm qtbase_zh_CN.qm qtbase_ja.qm qtbase_ko.qm)

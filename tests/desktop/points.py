"""The window's places that the tests of the real window click and look at.

Client pixels at 100 %, from the layout's twips (app/layout.cpp, 15 to a
pixel); a point is (x, y), a rectangle (x, y, width, height). Every test of
the real window takes them from here.
"""

POINTS = {
    # The test: «Тест сила Кулона» (Check1), and the box itself.
    "test_box": (600, 20),
    "test_box_rect": (484, 8, 16, 16),
    # «Следующий вопрос» (Command1), «Ввод ответа» (Command2), «Выход» (Command4).
    "next_button": (560, 100),
    "answer_button": (560, 132),
    "exit_button": (688, 160),
    # The caption «Заряд1=q1» (Label2), the readout of q1 (Text1), the caption «Силы» (Label7).
    "caption": (84, 28),
    "readout": (84, 62),
    "forces_caption": (260, 20),
    # The right arrow of q1's scroll bar (HScroll1).
    "q1_right_arrow": (146, 96),
    # Inside the readout of q1, and the picture (Picture1) below the panel, with a point to click in it.
    "q1_readout_rect": (20, 52, 129, 20),
    "picture_rect": (150, 370, 450, 70),
    "picture_click": (384, 450),
    # Where no control is.
    "background": (492, 180),
    # Inside the information panel (Text12), and a drag over its greeting.
    "panel_rect": (10, 184, 690, 130),
    # The question's line at the top of the panel.
    "question_rect": (40, 188, 680, 30),
    "selection_from": (20, 200),
    "selection_to": (690, 300),
    # At 150 %: the right arrow of HScroll1, and inside the readout of q1.
    "zoomed_q1_right_arrow": (220, 145),
    "zoomed_q1_rect": (30, 78, 194, 30),
}

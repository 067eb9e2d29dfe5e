// The bare page the web page's start-up is measured against: one label, one
// box and one button, made on the page by the same toolchain, in the same
// page, style and font, with nothing of the GUI library.

#include <emscripten.h>

EM_JS(void, MakeBarePage, (), {
    const form = document.createElement('main');
    form.className = 'fq-form';
    form.style.width = '300px';
    form.style.height = '120px';
    form.style.backgroundColor = '#ffffe1';
    const label = document.createElement('span');
    label.className = 'fq-label';
    label.textContent = 'Пример';
    label.style.left = '8px';
    label.style.top = '8px';
    label.style.font = '21px "Book Antiqua", "Palatino Linotype", "P052", serif';
    const box = document.createElement('input');
    box.className = 'fq-edit';
    box.setAttribute('aria-label', 'Ответ');
    box.style.left = '8px';
    box.style.top = '48px';
    box.style.width = '33px';
    box.style.height = '26px';
    const button = document.createElement('button');
    button.className = 'fq-button';
    button.textContent = 'Старт!';
    button.style.left = '100px';
    button.style.top = '48px';
    button.style.width = '113px';
    button.style.height = '41px';
    form.append(label, box, button);
    const page = document.createElement('div');
    page.className = 'fq-page';
    page.style.width = '300px';
    page.style.height = '120px';
    page.appendChild(form);
    document.body.appendChild(page);
    box.focus();
});

int main() {
    MakeBarePage();
    emscripten_exit_with_live_runtime();
}

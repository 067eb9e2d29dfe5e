// The right answers of the test a page shows, worked out from its labels in
// exact arithmetic: PAGE is a page or the frame the test stands in.

const kProblemCount = 10;

function textOf(page, name) {
    return page.$eval(`[data-name="${name}"]`, (e) => e.textContent);
}


function gcd(a, b) {
    a = Math.abs(a);
    b = Math.abs(b);
    while (b) [a, b] = [b, a % b];
    return a;
}

function reduced([num, den]) {
    const divisor = gcd(num, den) || 1;
    return [num / divisor, den / divisor];
}

// A fraction split into its whole part and what is left over.
function split([num, den]) {
    const whole = Math.trunc(num / den);
    return { whole, num: num - whole * den, den };
}

const integer = (text) => (text === '' ? 0 : Number.parseInt(text, 10));

// The answer that is right for exercise NUMBER, as the boxes take it:
// { whole, num, den } (no whole for exercises 1 to 4).
export async function rightAnswer(page, number) {
    const l = async (digit) => integer(await textOf(page, `L${number}${digit}`));
    const h = async (digit) =>
        integer(await textOf(page, number === 10 ? `H1${digit}` : `H${number}${digit}`));
    switch (number) {
    case 1:
    case 2:
    case 3:
    case 4: {
        const [a, b, c, d] = [await l(0), await l(1), await l(2), await l(3)];
        const sign = number <= 2 ? 1 : -1;
        const [num, den] = reduced([a * d + sign * b * c, b * d]);
        return { num, den };
    }
    case 5: // w n/d + W
        return { whole: (await h(0)) + (await h(1)), num: await l(0), den: await l(1) };
    case 6: { // W − w n/d
        const [w, rw, n, d] = [await l(0), await h(0), await l(2), await l(3)];
        const { whole, num, den } = split([w * d - (rw * d + n), d]);
        const [rn, rd] = reduced([num, den]);
        return { whole, num: rn, den: rd };
    }
    case 7: { // W − w n/d
        const [w, rw, n, d] = [await l(0), await h(0), await l(2), await l(3)];
        const [rn, rd] = reduced([d - n, d]);
        return { whole: w - rw - 1, num: rn, den: rd };
    }
    case 8: { // w1 n1/d1 − w2 n2/d2
        const [w1, w2] = [await h(0), await h(1)];
        const [n1, d1, n2, d2] = [await l(0), await l(1), await l(2), await l(3)];
        const [num, den] = reduced([n1 * d2 - d1 * n2, d1 * d2]);
        return { whole: w1 - w2, num, den };
    }
    case 9: { // w1 n1/d + w2 n2/d
        const [w1, w2] = [await h(0), await h(1)];
        const [n1, d, n2] = [await l(0), await l(1), await l(2)];
        const { whole, num, den } = split([n1 + n2, d]);
        const [rn, rd] = reduced([num, den]);
        return { whole: whole + w1 + w2, num: rn, den: rd };
    }
    default: { // w1 n1/d1 − w2 n2/d2, the first made improper
        const [w1, w2] = [await h(0), await h(1)];
        const [n1, d1, n2, d2] = [await l(0), await l(1), await l(2), await l(3)];
        const { whole, num, den } = split([(w1 * d1 + n1) * d2 - (w2 * d2 + n2) * d1, d1 * d2]);
        const [rn, rd] = reduced([num, den]);
        return { whole, num: rn, den: rd };
    }
    }
}

// The texts of the boxes in keyboard order for right answers to all ten.
export async function rightTexts(page) {
    const texts = [];
    for (let number = 1; number <= kProblemCount; ++number) {
        const answer = await rightAnswer(page, number);
        if (number >= 5) texts.push(String(answer.whole));
        texts.push(String(answer.num), String(answer.den));
    }
    return texts;
}
